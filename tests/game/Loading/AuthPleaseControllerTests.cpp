#include <gtest/gtest.h>

#include "../Backend/BackendFixture.h"
#include "engine/platform/DesktopStandIns.h"
#include "game/Backend/Backend.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/SyncProgress.h"
#include "game/Loading/AuthPleaseController.h"
#include "support/SwitchableAppleSignIn.h"

namespace Vexo {
namespace {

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
    auto apple = std::make_shared<Testing::SwitchableAppleSignIn>();
    apple->loggedIn = true;
    Services::Register<IAppleSignInService>(apple);
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::YES);
}

}  // namespace
}  // namespace Vexo
