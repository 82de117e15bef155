#include <gtest/gtest.h>

#include "../Backend/BackendFixture.h"
#include "game/Backend/Backend.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/SyncProgress.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Loading/AuthPleaseController.h"

namespace Vexo {
namespace {

class SignedInApple final : public IAppleSignInService {
public:
    Task<void> InitAsync() override { return {}; }
    bool IsLoggedIn() const override { return true; }
};

class AuthPleaseRecordTest : public Testing::BackendFixture {
protected:
    AuthPleaseRecordTest() {
        AuthPleaseController::ListenToProgressReports();
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        FacebookSdk::SetLoggedIn(false);
    }
    ~AuthPleaseRecordTest() override {
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        FacebookSdk::SetLoggedIn(false);
    }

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

    FacebookSdk::SetLoggedIn(true);
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::YES);
    EXPECT_FALSE(AuthPleaseController::NeedRun());

    FacebookSdk::SetLoggedIn(false);
    Services::Register<IAppleSignInService>(std::make_shared<SignedInApple>());
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::YES);
}

}  // namespace
}  // namespace Vexo
