/*
 * Checks when the sign-in reminder is due, what it stores and where it sends the player. The first
 * fixture drives real backend syncs and watches the stored answer change with the sign-in state.
 * The second writes that answer directly, runs the controller over its real view by tapping
 * through it, and reads the routes from a recording router. Both depend on two things that outlive
 * a controller: the stored preference and the static flag saying that the reminder was tried in
 * this session.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Backend/BackendFixture.h"
#include "engine/log/Log.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/scene/SceneObject.h"
#include "game/Backend/Backend.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/SyncProgress.h"
#include "game/Loading/AuthPleaseController.h"
#include "support/PopupScreen.h"
#include "support/RecordingRouter.h"
#include "support/SwitchableAppleSignIn.h"

namespace Vexo {
namespace {

// Covers the recording side: a finished sync reports progress, and the controller turns that
// report into a stored YES or NO.
class AuthPleaseRecordTest : public Testing::BackendFixture {
protected:
    AuthPleaseRecordTest() {
        // Has to come before the first sync, because the stored value changes only through these
        // reports.
        AuthPleaseController::ListenToProgressReports();
        // The flag is static, so it is cleared on both sides of a test; left set, it would let the
        // very first sync store an answer.
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        Services::Register<Engine::ISocialNetworkSdk>(social);
    }
    ~AuthPleaseRecordTest() override { AuthPleaseController::SetTriedToRunAtThisSession(false); }

    std::shared_ptr<Engine::DesktopSocialNetworkSdk> social =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});

    // Reads 0 when nothing is stored. NeedRun() treats that differently from a stored NO: it is
    // false for the first and true for the second.
    int Stored() { return Engine::Preferences::Store().GetInt(AuthPleaseController::PREFS_WAS_AUTHED, 0); }
    void SyncOnce(bool isFirstSync = false) { Run(Backend::SyncProgressAsync(isFirstSync, false, {}, {})); }
};

TEST_F(AuthPleaseRecordTest, ASyncRecordsTheSignInOnlyOnceTheReminderHasRun) {
    EXPECT_FALSE(AuthPleaseController::NeedRun()) << "a fresh install has nothing stored";
    SyncOnce();
    EXPECT_EQ(Stored(), 0) << "before the reminder ran in this launch";

    // From here on a report may be recorded. The sync just before it was the same ordinary kind
    // and stored nothing, so this flag alone makes the difference.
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

    // Signed out of the social network and in with Apple. Either account is enough: if Apple did
    // not count, this sync would store NO, as the earlier one without any sign-in did.
    social->SetLoggedIn(false);
    auto apple = std::make_shared<Testing::SwitchableAppleSignIn>();
    apple->loggedIn = true;
    Services::Register<IAppleSignInService>(apple);
    SyncOnce();
    EXPECT_EQ(Stored(), AuthPleaseController::YES);
}

// The reminder's runs on the shipped view, over a router that notes where the sign-ins go.
class AuthPleaseRunTest : public ::testing::Test {
protected:
    AuthPleaseRunTest() {
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        Services::Register<IRouter>(router);
        Services::Register<Engine::ISocialNetworkSdk>(social);
        Services::Register<IAppleSignInService>(apple);
    }
    ~AuthPleaseRunTest() override { AuthPleaseController::SetTriedToRunAtThisSession(false); }

    // Takes the place of a sync, putting the stored answer straight into the state a case needs.
    static void Store(int value) {
        Engine::Preferences::Store().SetInt(AuthPleaseController::PREFS_WAS_AUTHED, value);
    }
    static int Stored() {
        return Engine::Preferences::Store().GetInt(AuthPleaseController::PREFS_WAS_AUTHED, 0);
    }
    // An object that exists under an inactive parent counts as not shown, so a hidden page of the
    // card is not mistaken for the visible one.
    bool Shown(std::string_view path) const {
        auto* object = screen.harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Runs the reminder, taps through `taps` and answers where the game went.
    std::vector<std::string> Run(std::vector<std::string> taps) {
        AuthPleaseController reminder;
        auto run = reminder.RunAsync({});
        for (const auto& tap : taps) {
            // EXPECT is used here because gtest's ASSERT macros only work in functions that return
            // void, and this one returns the routes.
            EXPECT_TRUE(screen.harness.Time().RunUntil([&] { return Shown(tap); }, 60)) << tap;
            screen.harness.Frames(15);
            EXPECT_TRUE(screen.harness.Tap(tap)) << tap;
        }
        screen.harness.Frames(30);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_FALSE(Shown("AuthPleaseView")) << "the view is gone at the end of the run";
        // Holds for an empty `taps` too: a run that finds nothing to do still marks the session as
        // tried.
        EXPECT_TRUE(AuthPleaseController::TriedToRunAtThisSession());
        // The router goes on collecting across runs, so a test that runs more than once clears the
        // list in between.
        return router->routes;
    }

    Testing::PopupScreen screen;
    Engine::LogCapture log;
    std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
    std::shared_ptr<Engine::DesktopSocialNetworkSdk> social =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});
    std::shared_ptr<Testing::SwitchableAppleSignIn> apple =
        std::make_shared<Testing::SwitchableAppleSignIn>();
};

// The reminder needs both halves of the logged condition: nobody signed in, and a stored NO. The
// first run has only the first half (True && False), the second only the other (False && True).
TEST_F(AuthPleaseRunTest, NoReminderWithoutAnUnsignedProgressReportOrWithASignIn) {
    EXPECT_TRUE(Run({}).empty());
    EXPECT_TRUE(log.Contains("[AuthPleaseController] No need to run (NeedRun = True && False)."));
    EXPECT_EQ(Stored(), 0) << "a first launch stores nothing";

    Store(AuthPleaseController::NO);
    apple->loggedIn = true;
    EXPECT_TRUE(Run({}).empty()) << "signed in with Apple only, whatever is stored";
    EXPECT_TRUE(log.Contains("[AuthPleaseController] No need to run (NeedRun = False && True)."));
    EXPECT_EQ(Stored(), AuthPleaseController::NO);
}

TEST_F(AuthPleaseRunTest, TheInvitationShowsOnceAndLeadsToTheChosenSignIn) {
    const std::string facebook = "FaceBookConnectController+EmptyController";
    const std::string appleFlow = "AppleConnectController+EmptyController";
    // An empty `firstRoute` means that no route at all may follow. Otherwise only the start of the
    // list is compared, since a launched sign-in flow can add routes of its own.
    struct Case {
        bool appleSupported;
        std::vector<std::string> taps;
        std::vector<std::string> firstRoute;
    };
    // The cases that launch a sign-in come last: each flow runs on beside the next case.
    const Case cases[] = {
        {true, {"AuthPleaseView/Card/Ask/Later"}, {}},
        {true, {"AuthPleaseView/Card/Close"}, {}},
        {true, {"AuthPleaseView/Card/Ask/Yes", "AuthPleaseView/Card/Options/Later"}, {}},
        {false, {"AuthPleaseView/Card/Ask/Yes"}, {facebook}},  // no choice without Apple
        {true, {"AuthPleaseView/Card/Ask/Yes", "AuthPleaseView/Card/Options/Facebook"}, {facebook}},
        {true, {"AuthPleaseView/Card/Ask/Yes", "AuthPleaseView/Card/Options/Apple"}, {appleFlow}},
    };
    for (const auto& c : cases) {
        router->routes.clear();
        apple->supported = c.appleSupported;
        // Showing the view turns the stored answer into YES, so each case has to put NO back to
        // get its invitation.
        Store(AuthPleaseController::NO);
        const auto routes = Run(c.taps);
        const std::string what = c.taps.back();
        EXPECT_EQ(Stored(), AuthPleaseController::YES) << what << ": stored as the view shows";
        // Must stop the test when routes are too few, because the next check steps
        // `firstRoute.size()` entries into the list.
        ASSERT_GE(routes.size(), c.firstRoute.size()) << what;
        EXPECT_EQ(std::vector<std::string>(routes.begin(), routes.begin() + c.firstRoute.size()),
                  c.firstRoute)
            << what;
        // Comparing an empty prefix succeeds for any list, so the cases that decline need this
        // check of their own.
        if (c.firstRoute.empty()) {
            EXPECT_TRUE(routes.empty()) << what;
        }
        // Shown once: the next launch has no reminder until progress is reported unsigned again.
        AuthPleaseController::SetTriedToRunAtThisSession(false);
        router->routes.clear();
        EXPECT_TRUE(Run({}).empty()) << what;
    }
    EXPECT_TRUE(log.Contains("[AuthPleaseController] Yes click, Apple not supported."));
    EXPECT_TRUE(log.Contains("[AuthPleaseController] Went to Apple (not waiting)."));
}

}  // namespace
}  // namespace Vexo
