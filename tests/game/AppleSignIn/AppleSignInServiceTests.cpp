#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/platform/FileSecureStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/AppleSignIn/AppleSignInService.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/Services.h"
#include "support/RecordingAnalytics.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::StandInOutcome;

class AppleSignInTest : public ::testing::Test {
protected:
    AppleSignInTest() { Services::Register<IAnalyticsSystem>(analytics); }

    std::shared_ptr<AppleSignInService> MakeService() {
        auto service = std::make_shared<AppleSignInService>(platform, store);
        // Subscribing before the service is returned lets the counter catch the notification
        // raised during InitAsync. The handler captures the fixture, which must therefore outlive
        // any use of the service.
        service->OnLoginStatusChanged += [this] { ++changes; };
        return service;
    }
    void Run(const Task<void>& task, double seconds = 30.0) {
        // RunUntil takes a limit in frames, so the seconds are divided by the frame length and cut
        // to a whole number. A failed assertion leaves this helper only, before Result is read;
        // the calling test carries on.
        ASSERT_TRUE(services.time.RunUntil([&] { return task.IsCompleted(); },
                                           static_cast<int>(seconds / Testing::VirtualTime::FrameSeconds)));
        task.Result();
    }

    // Has to stay ahead of store, whose initializer takes its path from services.folder: members
    // are built in the order of declaration.
    Testing::StateServices services;
    std::shared_ptr<Testing::RecordingAnalytics> analytics = std::make_shared<Testing::RecordingAnalytics>();
    std::shared_ptr<Engine::DesktopPlatformSignIn> platform =
        std::make_shared<Engine::DesktopPlatformSignIn>(Engine::PlatformStandInsConfig::PlatformSignIn{});
    std::shared_ptr<Engine::FileSecureStore> store =
        std::make_shared<Engine::FileSecureStore>(services.folder / "secure.json");
    int changes = 0;
};

TEST_F(AppleSignInTest, RestoreTable) {
    const std::string user = platform->Config().userId;
    struct Case {
        const char* name;
        std::optional<std::string> storedId;
        std::string state;
        StandInOutcome quick;
        bool loggedIn;
        std::string token;
        bool idKept;
    };
    // A stored id goes away only when the platform answers that it is revoked or not found. A
    // transferred account or a failed query signs the user out but keeps the id. Quick log-in
    // matters in the rows without a stored id; the authorized row succeeds although its quick
    // outcome is an error.
    const Case cases[] = {
        {"authorized", user, "Authorized", StandInOutcome::Error, true, user, true},
        {"revoked", user, "Revoked", StandInOutcome::Error, false, "", false},
        {"not found", user, "NotFound", StandInOutcome::Error, false, "", false},
        {"transferred", user, "Transferred", StandInOutcome::Error, false, "", true},
        {"state error", user, "bogus", StandInOutcome::Error, false, "", true},
        {"no id, quick log-in", std::nullopt, "Authorized", StandInOutcome::Success, true, user, true},
        {"no id, quick log-in fails", std::nullopt, "Authorized", StandInOutcome::Error, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so an id left by the row before would spoil the ones that
        // start without any.
        store->Delete(AppleSignInService::UserIdKey);
        if (c.storedId) store->Set(AppleSignInService::UserIdKey, *c.storedId);
        platform->Config().credentialState = c.state;
        platform->Config().quickLoginOutcome = c.quick;
        changes = 0;
        Engine::LogCapture log;
        auto service = MakeService();
        Run(service->InitAsync());
        EXPECT_EQ(service->IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(service->AccessTokenString(), c.token);
        EXPECT_EQ(store->Has(AppleSignInService::UserIdKey), c.idKept);
        // One notification per restore, whether it ends signed in or not.
        EXPECT_EQ(changes, 1);
        if (c.state == "Transferred") {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "transferred"));
        }
    }
}

TEST_F(AppleSignInTest, ARestoreWithoutAnswerEndsSignedOutAfterTenSeconds) {
    store->Set(AppleSignInService::UserIdKey, platform->Config().userId);
    platform->Config().credentialState = "none";
    auto service = MakeService();
    auto init = service->InitAsync();
    services.time.Advance(9.0);
    EXPECT_FALSE(init.IsCompleted());
    // Still pending after 9 seconds and done within 2 more, so the time limit lies between 9 and
    // 11.
    Run(init, 2.0);
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_EQ(changes, 1);
}

TEST_F(AppleSignInTest, OldClearEntriesMoveIntoTheSecureStore) {
    auto& prefs = Engine::Preferences::Store();
    prefs.SetString("AppleUserId", platform->Config().userId);
    prefs.SetString("AppleUserId_Secret", "old-secret");
    prefs.SetString("AppleUserId_RefToken", "old-refresh");
    auto service = MakeService();
    Run(service->InitAsync());
    for (const char* key : {"AppleUserId", "AppleUserId_Secret", "AppleUserId_RefToken"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
        EXPECT_TRUE(store->Has(key)) << key;
    }
    // A single InitAsync moves the old entries and ends signed in with the moved id.
    EXPECT_TRUE(service->IsLoggedIn());
    EXPECT_EQ(service->AccessTokenString(), platform->Config().userId);
}

TEST_F(AppleSignInTest, SignInOutcomes) {
    auto service = MakeService();
    Run(service->InitAsync());

    platform->Config().loginOutcome = StandInOutcome::Cancel;
    changes = 0;
    Run(service->LoginAsync());
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(analytics->events.empty()) << "a cancel sends no connect_account";

    platform->Config().loginOutcome = StandInOutcome::None;
    Engine::LogCapture log;
    auto hanging = service->LoginAsync();
    services.time.Advance(100.0);
    EXPECT_FALSE(hanging.IsCompleted());
    // 100 seconds have passed without an answer; up to 30 more bracket the two-minute limit.
    Run(hanging, 30.0);
    EXPECT_FALSE(service->IsLoggedIn()) << "no answer in two minutes is a failure";

    platform->Config().loginOutcome = StandInOutcome::Success;
    changes = 0;
    Run(service->LoginAsync());
    EXPECT_TRUE(service->IsLoggedIn());
    EXPECT_EQ(changes, 1);
    // The list is not cleared during the test, so a single event also shows that the attempt
    // without an answer sent none.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "connect_account");
    EXPECT_EQ(analytics->events[0].parameters, (Engine::EventParameters{{"platform", "Apple"}}));
    EXPECT_FALSE(service->CanRefreshTokenBeRevoked()) << "until the backend took the code";
    EXPECT_EQ(service->TakeAuthorizationCode(), platform->Config().authorizationCode);
    EXPECT_EQ(service->TakeAuthorizationCode(), "") << "the code goes out once";
}

TEST_F(AppleSignInTest, FakeLogoutForgetsTheStoredEntriesButKeepsTheLastUserId) {
    auto service = MakeService();
    Run(service->InitAsync());
    Run(service->LoginAsync());
    // Stands for the backend accepting the code; the assertion below confirms the token is
    // revocable before the log-out is tried.
    service->OnCodeAccepted();
    ASSERT_TRUE(service->CanRefreshTokenBeRevoked());
    changes = 0;
    Run(service->FakeLogout());
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_EQ(changes, 1);
    // The token outlives both the log-out and the stored entries, so a non-empty token does not
    // mean signed in; IsLoggedIn tells that.
    EXPECT_EQ(service->AccessTokenString(), platform->Config().userId);
    for (const char* key : {"AppleUserId", "AppleUserId_Secret", "AppleUserId_RefToken"})
        EXPECT_FALSE(store->Has(key)) << key;
}

TEST_F(AppleSignInTest, WithoutThePlatformNothingStarts) {
    platform->Config().supported = false;
    auto service = MakeService();
    Run(service->InitAsync());
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_EQ(service->AccessTokenString(), "");
    EXPECT_EQ(platform->StateQueries(), 0);
    // Unlike a failed restore, an unsupported platform raises no notification, so nothing may wait
    // for one.
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace Vexo
