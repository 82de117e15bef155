#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "engine/log/Log.h"
#include "game/Gameplay/Dialogs/AppleConnectController.h"
#include "game/Gameplay/Dialogs/ConnectAndReturn.h"
#include "game/Gameplay/Dialogs/FaceBookAskFriendController.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"
#include "game/Gameplay/Dialogs/FaceBookDisconnectController.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Controllers/PreferencesPopUpController.h"

namespace Vexo {
namespace {

using Engine::StandInOutcome;

constexpr const char* Popup = "SyncResultPopupView/Window";
constexpr const char* ErrorOk = "ErrorsPopupView/Card/Ok";

class SocialConnectTest : public Testing::SignInFixture {
protected:
    SocialConnectTest() {
        LogIn();
        // Must follow LogIn: the tests compare the whole request list, so anything left from the
        // log-in would break the exact matches and the checks for no requests.
        server->ClearRequests();
    }

    // Paths in the order the server recorded them, without the HTTP method; Count is used where
    // the method matters.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& request : server->Requests()) paths.push_back(request.path);
        return paths;
    }
    // The group is a direct child of the window: "Success" becomes
    // "SyncResultPopupView/Window/Success".
    bool ShowsState(const char* group) { return Shows(std::string(Popup) + "/" + group); }
    // Waits until the sync-result popup shows its outcome.
    bool WaitForOutcome() {
        // Either outcome ends the wait, so a wrong one fails at the next check instead of running
        // into the time limit. True does not mean success.
        return RunUntil([&] { return ShowsState("Success") || ShowsState("Failure"); });
    }

    // Built after the base fixture but before this class's constructor body, so it covers LogIn
    // and the test, not the base set-up.
    Engine::LogCapture log;
};

TEST_F(SocialConnectTest, AFacebookSignInLogsInSyncsAndTellsTheSuccess) {
    // The task is kept, not awaited: the popup has to be closed before the flow can end.
    auto connect = FaceBookConnectController::StartAsync();
    ASSERT_TRUE(WaitForOutcome());
    // An exact match also proves that no device log-in and no repeated request took place.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/profile/auth-fb", "/api/profile/sync-progress"}));
    EXPECT_TRUE(ShowsState("Success"));
    EXPECT_FALSE(ShowsState("Failure"));
    EXPECT_FALSE(ShowsState("FailureText"));
    EXPECT_FALSE(ShowsState("Loading"));
    EXPECT_TRUE(ShowsState("DescriptionFacebook"));
    EXPECT_FALSE(ShowsState("DescriptionApple"));
    EXPECT_EQ(TextAt(std::string(Popup) + "/Success/Text"), French("SYNC_RESULT_SUCCESS"));
    EXPECT_FALSE(Shows("LoadingOverlay")) << "the overlay goes with the sign-in";
    ASSERT_TRUE(harness.SavePng(ScreenFile("sync-result-success.png")));

    ASSERT_TRUE(harness.Tap(std::string(Popup) + "/Success/Continue"));
    ASSERT_TRUE(Finish(connect));
    EXPECT_TRUE(connect.Result());
    EXPECT_FALSE(Shows("SyncResultPopupView"));
    EXPECT_TRUE(log.Contains("[FaceBookConnectController] Run"));
    // The capture spans the whole flow, so the token must not have been logged at any step of it.
    EXPECT_FALSE(log.Contains(social->AccessToken()));
}

TEST_F(SocialConnectTest, ThePreferencesSignInRunsTheConnectFlowAndTheEntryThenOffersToSignOut) {
    const std::string label = "PreferencesView/Window/Body/List/Facebook/Label";
    PreferencesPopUpController preferences;
    auto run = preferences.RunAsync({});
    ASSERT_TRUE(RunUntil([&] { return Shows(label); }));
    EXPECT_EQ(TextAt(label), French("POPUP_PARAMETERS_HOME_CONNECTION"));
    ASSERT_TRUE(harness.Tap("PreferencesView/Window/Body/List/Facebook"));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_TRUE(ShowsState("Success"));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/profile/auth-fb", "/api/profile/sync-progress"}));
    ASSERT_TRUE(harness.Tap(std::string(Popup) + "/Success/Continue"));
    // Waits rather than checks once, because the label changes only after the connect flow has
    // returned to the preferences screen.
    ASSERT_TRUE(RunUntil([&] { return TextAt(label) == French("POPUP_PARAMETERS_HOME_DECONNECTION"); }))
        << "the next pass reads the signed-in state";
    EXPECT_TRUE(social->IsLoggedIn());
    ASSERT_TRUE(TapWhenShown("PreferencesView/Window/Quit/Close"));
    EXPECT_TRUE(Finish(run));
}

TEST_F(SocialConnectTest, AFailedServiceLogInGoesThroughTheDeviceAndSyncsWhateverTheyAnswer) {
    // One failure for each of the two Facebook log-ins, the one before and the one after the
    // device log-in. With a single failure the second log-in would not be tested as failing.
    for (int i = 0; i < 2; ++i) server->Script("/api/profile/auth-fb", {500, R"({"error":"down"})"});
    auto connect = FaceBookConnectController::StartAsync();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/api/profile/auth-device") == 1; }));
    // Game time from the harness clock, taken when the request is first seen. The 1e-6 in the
    // checks allows for rounding in summed frame times: a gap of 0.1999995 passes, 0.19 fails.
    const double deviceAt = harness.Time().Clock().Time();
    ASSERT_TRUE(RunUntil([&] { return Count("POST", "/api/profile/auth-fb") == 2; }));
    EXPECT_GE(harness.Time().Clock().Time() - deviceAt, 0.2 - 1e-6) << "a pause between the two log-ins";
    const double secondAt = harness.Time().Clock().Time();
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_GE(harness.Time().Clock().Time() - secondAt, 0.2 - 1e-6) << "and before the sync";
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/profile/auth-fb", "/api/profile/auth-device",
                                                 "/api/profile/auth-fb", "/api/profile/sync-progress"}));
    EXPECT_TRUE(ShowsState("Success")) << "the sync alone decides";
    ASSERT_TRUE(harness.Tap(std::string(Popup) + "/Success/Continue"));
    ASSERT_TRUE(Finish(connect));
}

TEST_F(SocialConnectTest, AFailedSyncShowsTheFailureTextOfItsOwn) {
    // Scripted twice, so that a repeated sync request would meet the error too.
    for (int i = 0; i < 2; ++i) server->Script("/api/profile/sync-progress", {500, R"({"error":"down"})"});
    // The fixture only constructs the Apple service; this test initialises it before the flow
    // signs in.
    auto init = apple->InitAsync();
    ASSERT_TRUE(Finish(init));
    auto connect = AppleConnectController::StartAsync();
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_TRUE(ShowsState("Failure"));
    // The failure text is a sibling of the Failure group, unlike the success text, which sits
    // inside Success. It therefore needs its own visibility check.
    EXPECT_TRUE(ShowsState("FailureText"));
    EXPECT_FALSE(ShowsState("Success"));
    EXPECT_TRUE(ShowsState("DescriptionApple"));
    EXPECT_EQ(TextAt(std::string(Popup) + "/FailureText"), French("SYNC_RESULT_FAILURE"));
    // Guards against both keys resolving to the same text, which the check above would not notice.
    EXPECT_NE(TextAt(std::string(Popup) + "/FailureText"), French("SYNC_RESULT_SUCCESS"));
    ASSERT_TRUE(harness.SavePng(ScreenFile("sync-result-failure.png")));
    ASSERT_TRUE(harness.Tap(std::string(Popup) + "/Failure/Continue"));
    ASSERT_TRUE(Finish(connect));
    EXPECT_TRUE(connect.Result()) << "the player is signed in, whatever the sync did";
    EXPECT_EQ(Count("POST", "/api/profile/auth-apple"), 1u);
}

TEST_F(SocialConnectTest, ARefusedSignInShowsItsErrorMakesNoBackendCallAndAnswersFalse) {
    struct Case {
        const char* name;
        // A function rather than a task, so that each flow starts inside the loop and not while
        // the table is being built.
        std::function<Task<bool>()> start;
        const char* errorKey;
    };
    social->Config().loginOutcome = StandInOutcome::Cancel;
    platform->Config().loginOutcome = StandInOutcome::Cancel;
    const std::vector<Case> cases = {
        {"social", [] { return FaceBookConnectController::StartAsync(); }, "POPUP_NOCONNEXION_TITLE"},
        {"platform", [] { return AppleConnectController::StartAsync(); }, "POPUP_ERROR_INTERNET_GENERIC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto connect = c.start();
        ASSERT_TRUE(RunUntil([&] { return Shows(ErrorOk); }));
        EXPECT_EQ(TextAt("ErrorsPopupView/Card/Message"), French(c.errorKey));
        EXPECT_FALSE(Shows("SyncResultPopupView"));
        EXPECT_FALSE(Shows("LoadingOverlay"));
        // Closing the popup lets the flow end, and keeps the next case from mistaking this popup
        // for its own.
        ASSERT_TRUE(harness.Tap(ErrorOk));
        ASSERT_TRUE(Finish(connect));
        EXPECT_FALSE(connect.Result());
        // Requests are not cleared between the cases, so the second pass covers both flows.
        EXPECT_TRUE(server->Requests().empty());
    }
}

TEST_F(SocialConnectTest, AnAlreadySignedInPlayerGetsNothingAndTrue) {
    // Sets the state directly, without a dialog, so the count of login dialogs below can stay at
    // zero.
    social->SetLoggedIn(true);
    auto connect = FaceBookConnectController::StartAsync();
    ASSERT_TRUE(Finish(connect));
    EXPECT_TRUE(connect.Result());
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_EQ(social->LoginDialogs(), 0);
    EXPECT_FALSE(Shows("SyncResultPopupView"));
    EXPECT_FALSE(Shows("LoadingOverlay"));
}

TEST_F(SocialConnectTest, ConnectAndReturnEndsOnTheMainMenuWithTheOverlayBuiltAgain) {
    Startup::LinkFloors();
    auto overlay = SharedData::Get<SettingsModule>();
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "signed in");
        // The first pass leaves the player signed in; without this reset the second would end at
        // once and show no error popup.
        social->SetLoggedIn(false);
        social->Config().loginOutcome = refused ? StandInOutcome::Cancel : StandInOutcome::Success;
        router->routes.clear();
        bool overlayHiddenDuringFlow = false;  // torn down while the flow runs
        // The overlay has to be examined at the moment of the route: by the end of the flow it is
        // built again and the teardown can no longer be seen.
        router->onRoute = [&](const std::string& type) {
            if (type == "FaceBookConnectController+EmptyController")
                overlayHiddenDuringFlow = !overlay->IsInitialized() && !overlay->View();
        };
        FaceBookConnectController::RunAndRouteTo<MainMenuController>();
        const char* close = refused ? ErrorOk : "SyncResultPopupView/Window/Success/Continue";
        ASSERT_TRUE(TapWhenShown(close));
        // The routes were cleared for this pass, so two means the empty screen during the flow and
        // then the main menu.
        ASSERT_TRUE(RunUntil([&] { return router->routes.size() == 2; }));
        EXPECT_EQ(router->routes, (std::vector<std::string>{"FaceBookConnectController+EmptyController",
                                                            "MainMenuController"}));
        EXPECT_TRUE(overlayHiddenDuringFlow);
        EXPECT_TRUE(overlay->IsInitialized());
        // Being initialised comes before being visible, so this needs more frames while the check
        // above does not.
        EXPECT_TRUE(RunUntil([&] { return overlay->View() && overlay->IsVisible(); }))
            << "built anew and shown";
    }
}

TEST_F(SocialConnectTest, AskAFriendInvitesOnlyASignedInPlayer) {
    social->Config().loginOutcome = StandInOutcome::Cancel;
    auto declined = FaceBookAskFriendController::StartAsync();
    ASSERT_TRUE(TapWhenShown(ErrorOk));
    ASSERT_TRUE(Finish(declined));
    EXPECT_FALSE(declined.Result());
    // Gives a second popup a few frames to appear; checking at once could pass too early.
    harness.Frames(3);
    EXPECT_FALSE(Shows("ErrorsPopupView")) << "no second error popup";

    social->SetLoggedIn(true);
    auto invited = FaceBookAskFriendController::StartAsync();
    ASSERT_TRUE(Finish(invited));
    EXPECT_TRUE(invited.Result());

    // The player is still signed in, so this refusal comes from the invitation. The login outcome
    // is also still Cancel, and the message checked below tells the two apart.
    social->Config().inviteOutcome = StandInOutcome::Cancel;
    auto refused = FaceBookAskFriendController::StartAsync();
    ASSERT_TRUE(RunUntil([&] { return Shows(ErrorOk); }));
    EXPECT_EQ(TextAt("ErrorsPopupView/Card/Message"), French("FACEBOOK_DIALOG_MESSAGE_REPLAY_LEVEL_CANCEL"));
    ASSERT_TRUE(harness.Tap(ErrorOk));
    ASSERT_TRUE(Finish(refused));
    EXPECT_FALSE(refused.Result());

    auto signOut = FaceBookDisconnectController::StartAsync();
    ASSERT_TRUE(Finish(signOut));
    EXPECT_FALSE(social->IsLoggedIn());
}

}  // namespace
}  // namespace Vexo
