/*
 * Plays the delete-account popup through the UI harness: a test opens it, taps its buttons and
 * then compares the panel shown, the DELETE requests the server received, the saved progress and
 * the Apple sign-in. The fixture prepares a logged-in player with one completed level, which
 * serves as the mark that the save is still there. The settings overlay is hidden before the popup
 * opens, and the tests expect it back however the run ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "SignInFixture.h"
#include "game/UI/Controllers/DeleteAccountPopupController.h"

namespace Vexo {
namespace {

constexpr const char* Window = "DeleteAccountPopupView/Window";

class DeleteAccountTest : public Testing::SignInFixture {
protected:
    // The order matters: the save needs the logged-in player, and the requests are cleared last so
    // that the counts in a test start from zero.
    DeleteAccountTest() {
        LogIn();
        auto state = State();
        state->CompletedLevels.push_back(Testing::MakeLevel("level_1", 80));
        auto save = stateProvider->SaveStateAsync(state);
        EXPECT_TRUE(Finish(save));
        server->ClearRequests();
        overlay = SharedData::Get<SettingsModule>();
    }

    std::string Panel(const char* name) const { return std::string(Window) + "/" + name; }
    // The one panel shown, or empty.
    std::string ShownPanel() const {
        // Joins the names of all visible panels, so two at once would read as "WarningLoader" and
        // fail a comparison with one name. The Close button is not in the list and is checked on
        // its own.
        std::string shown;
        for (const char* name : {"SelectType", "Warning", "Loader", "Success"})
            if (Shows(Panel(name))) shown += name;
        return shown;
    }
    // Opens the popup as the preferences do, the overlay hidden.
    Task<void> Open() {
        // Hidden by the test itself, so a visible overlay at the end proves that the controller
        // brought it back.
        overlay->SetVisible(false);
        auto run = DeleteAccountPopupController::StartAsync();
        // Returns with the run still pending on the player; the caller has to end it and wait for
        // it with Finish.
        EXPECT_TRUE(RunUntil([&] { return !ShownPanel().empty(); }));
        return run;
    }
    // The sum is taken before the comparison. Both paths are listed because Count tells them
    // apart: the Apple test gets 1 for one and 0 for the other.
    bool Deletions() { return Count("DELETE", "/api/profile/") + Count("DELETE", "/api/profile/apple") > 0; }
    // Reads the level the constructor saved; an empty list means the state was wiped.
    bool Played() { return !State()->CompletedLevels.empty(); }

    std::shared_ptr<SettingsModule> overlay;
};

TEST_F(DeleteAccountTest, AWarningAnsweredNoClosesWithoutACall) {
    auto run = Open();
    EXPECT_EQ(ShownPanel(), "Warning") << "a player without Apple goes straight to the warning";
    EXPECT_TRUE(Shows(Panel("Close")));
    ASSERT_TRUE(harness.SavePng(ScreenFile("delete-account-warning.png")));
    ASSERT_TRUE(harness.Tap(Panel("Warning/No")));
    ASSERT_TRUE(Finish(run));
    EXPECT_FALSE(Deletions());
    EXPECT_TRUE(Played());
    EXPECT_FALSE(Shows("DeleteAccountPopupView"));
    EXPECT_TRUE(overlay->IsVisible());
}

TEST_F(DeleteAccountTest, TheWholeAccountGoesWithTheSaveAndTheAppleSignIn) {
    // Must come before Open, since the choice between device and Apple is offered only to a player
    // signed in with Apple.
    SignInWithApple();
    auto run = Open();
    EXPECT_EQ(ShownPanel(), "SelectType");
    ASSERT_TRUE(harness.SavePng(ScreenFile("delete-account-select.png")));
    ASSERT_TRUE(harness.Tap(Panel("SelectType/Device")));
    EXPECT_EQ(ShownPanel(), "Warning");
    ASSERT_TRUE(harness.Tap(Panel("Warning/Yes")));
    ASSERT_TRUE(RunUntil([&] { return ShownPanel() == "Success"; }));
    EXPECT_EQ(Count("DELETE", "/api/profile/"), 1u);
    EXPECT_FALSE(Played()) << "the device holds the empty state";
    EXPECT_FALSE(apple->IsLoggedIn());
    EXPECT_EQ(TextAt(Panel("Success/Text")), French("DELETE_ACC_SUCCESS"));
    ASSERT_TRUE(harness.SavePng(ScreenFile("delete-account-success.png")));
    ASSERT_TRUE(harness.Tap(Panel("Success/Ok")));
    ASSERT_TRUE(Finish(run));
    EXPECT_TRUE(overlay->IsVisible());
}

TEST_F(DeleteAccountTest, TheAppleLinkAloneKeepsTheSaveAndDropsTheAppleSignIn) {
    SignInWithApple();
    auto login = Backend::LoginWithAppleIdAsync();
    ASSERT_TRUE(Finish(login));
    ASSERT_TRUE(login.Result());
    // The login above reaches the server too; only the requests of the popup are to be counted.
    server->ClearRequests();
    auto run = Open();
    // Leads to Success without a warning to answer, unlike the Device choice.
    ASSERT_TRUE(harness.Tap(Panel("SelectType/Apple")));
    ASSERT_TRUE(RunUntil([&] { return ShownPanel() == "Success"; }));
    EXPECT_EQ(Count("DELETE", "/api/profile/apple"), 1u);
    EXPECT_EQ(Count("DELETE", "/api/profile/"), 0u);
    EXPECT_TRUE(Played());
    EXPECT_FALSE(apple->IsLoggedIn());
    EXPECT_EQ(TextAt(Panel("Success/Text")), French("DELETE_ACC_SUCCESS_APPLE_ID"));
    ASSERT_TRUE(harness.Tap(Panel("Close")));
    ASSERT_TRUE(Finish(run));
    EXPECT_TRUE(overlay->IsVisible());
}

TEST_F(DeleteAccountTest, AFailedDeletionShowsTheErrorAndChangesNothing) {
    for (int i = 0; i < 2; ++i) server->Script("/api/profile/", {500, R"({"error":"down"})"});
    auto run = Open();
    ASSERT_TRUE(harness.Tap(Panel("Warning/Yes")));
    EXPECT_EQ(ShownPanel(), "Loader");
    EXPECT_FALSE(Shows(Panel("Close"))) << "nothing to close while the backend works";
    ASSERT_TRUE(harness.SavePng(ScreenFile("delete-account-loader.png")));
    // The error popup has to be answered before the run is waited for.
    ASSERT_TRUE(TapWhenShown("ErrorsPopupView/Card/Ok"));
    ASSERT_TRUE(Finish(run));
    EXPECT_TRUE(Played());
    EXPECT_FALSE(Shows("DeleteAccountPopupView"));
    EXPECT_TRUE(overlay->IsVisible());
}

TEST_F(DeleteAccountTest, TheOverlayComesBackAlsoWhenThePopupIsStopped) {
    // Stopped while it waits for the player.
    auto stopped = Open();
    // No button is tapped: Stop alone has to end the run, put the view away and show the overlay
    // again.
    DeleteAccountPopupController::Stop();
    ASSERT_TRUE(Finish(stopped));
    EXPECT_FALSE(Shows("DeleteAccountPopupView"));
    EXPECT_TRUE(overlay->IsVisible());
}

}  // namespace
}  // namespace Vexo
