#include <gtest/gtest.h>

#include "../Backend/BackendFixture.h"
#include "engine/platform/DesktopStandIns.h"
#include "game/Backend/Backend.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/SyncProgress.h"
#include "game/Loading/AuthPleaseController.h"

namespace Vexo {
namespace {

class SignedInApple final : public IAppleSignInService {
public:
    bool IsPlatformSupported() const override { return true; }
    bool IsLoggedIn() const override { return true; }
    std::string AccessTokenString() const override { return "apple-user"; }
    bool CanRefreshTokenBeRevoked() const override { return false; }
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    Task<void> LoginAsync() override { return Task<void>::CompletedTask(); }
    Task<bool> RevokeRefreshTokenAsync() override { return Task<bool>::FromResult(false); }
    Task<void> FakeLogout() override { return Task<void>::CompletedTask(); }
    std::string TakeAuthorizationCode() override { return {}; }
    void OnCodeAccepted() override {}
};

class AuthPleaseRecordTest : public Testing::BackendFixture {
protected:
    AuthPleaseRecordTest() {
        AuthPleaseController::ListenToProgressReports();
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        Services::Register<Engine::ISocialNetworkSdk>(social);
    }
    ~AuthPleaseRecordTest() override { AuthPleaseController::SetTriedToRunAtThisSession(false); }

    std::shared_ptr<Engine::DesktopSocialNetworkSdk> social =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});

    int Stored() { return Engine::Preferences::Store().GetInt(AuthPleaseController::PREFS_WAS_AUTHED, 0); }
    void SyncOnce(bool isFirstSync = false) { Run(Backend::SyncProgressAsync(isFirstSync, false, {}, {})); }
};

TEST_F(AuthPleaseRecordTest, ASyncRecordsTheSignInOnlyOnceTheReminderHasRun) {
    EXPECT_FALSE(AuthPleaseController::NeedRun()) << "a fresh install has nothing stored";
    SyncOnce();
    EXPECT_EQ(Stored(), 0) << "before the reminder ran in this launch";

    AuthPleaseController::SetTriedToRunAtThisSession(true);
    SyncOnce(true);
    EXPECT_EQ(Stored(), 0) << "a first sync reports no progress";
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::NO);
    EXPECT_TRUE(AuthPleaseController::NeedRun());

    social->SetLoggedIn(true);
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::YES);
    EXPECT_FALSE(AuthPleaseController::NeedRun());

    social->SetLoggedIn(false);
    Services::Register<IAppleSignInService>(std::make_shared<SignedInApple>());
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::YES);
}

}  // namespace
}  // namespace Vexo
