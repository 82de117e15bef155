/*
 * Drives the preferences popup by tapping scene paths and checks what the player sees and what
 * reaches the saved state, the URL opener and the settings overlay. The plain tests call the
 * view's static rules directly, while the others share the services that the fixture registers.
 * Where the controller is used, RunAsync returns a task that stays pending while the popup is
 * open, so a test alternates taps with Settle and then drives the clock until that task ends. The
 * overlay's visibility is shared data, which lets a test see whether the popup hid it and who
 * brought it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/DesktopStandIns.h"
#include "engine/platform/FileSecureStore.h"
#include "game/AppleSignIn/AppleSignInService.h"
#include "game/Configs/PreferencesLinksConfig.h"
#include "game/Facebook/FacebookConfig.h"
#include "game/Facebook/FacebookService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/UI/Controllers/PreferencesPopUpController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/Views/PreferencesView.h"
#include "support/FrenchScreen.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingUrlOpener.h"

namespace Vexo {
namespace {

// Builds the path from the source directory compiled into the tests, so the pictures land in the
// same place whatever the working directory is.
std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / name;
}

TEST(PreferencesRules, TheDeleteEntryShowsOnThePhonePlatformAndInDevelopmentBuilds) {
    struct Case {
        const char* platform;
        bool developmentBuild;
        bool shown;
    };
    // Either condition is enough: "ios" shows the entry even in a release build, and "android"
    // shows it only when the build is a development one.
    const Case cases[] = {
        {"ios", false, true}, {"android", false, false}, {"android", true, true}, {"ios", true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(PreferencesView::ShowsDeleteAccount(c.platform, c.developmentBuild), c.shown)
            << c.platform << (c.developmentBuild ? " development" : " release");
}

TEST(PreferencesRules, TheVersionLineEndsInTheLastCheckOrAQuestionMark) {
    // An absent result and a result of 0 must stay distinct: std::nullopt gives "(?)", while 0 is
    // a real value and gives "(0)". Testing the optional by its value instead of its presence
    // would merge the two.
    EXPECT_EQ(PreferencesView::VersionLine("1.0.0", std::nullopt), "1.0.0 (?)");
    EXPECT_EQ(PreferencesView::VersionLine("1.0.0", 0), "1.0.0 (0)");
    EXPECT_EQ(PreferencesView::VersionLine("1.0.0", 101), "1.0.0 (101)");
}

// Throws from Open itself, so the error starts inside the popup's own run and has to travel out
// through the task that RunAsync returned.
class ThrowingOpener final : public Engine::IUrlOpener {
public:
    bool Open(std::string_view) override { throw std::runtime_error("the system refused the link"); }
};

// The preferences over the game's template and French texts, a saved state, the desktop
// social network and a recording URL opener.
class PreferencesTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the opener and the social network already
    // exist when they are registered here.
    PreferencesTest() {
        states = services.RegisterStateProvider();
        // Counts save events rather than comparing states, which lets a test notice a redundant
        // write that leaves the same values behind.
        saves = states->OnSave().Subscribe([this](std::shared_ptr<GameState>) { ++saved; });
        services.configs->Add<PreferencesLinksConfig>(
            "PreferencesLinksConfig",
            R"({"faqUrl": "https://vexo.example/aide", "creditsUrl": "https://vexo.example/credits"})");
        Services::Register<Engine::IUrlOpener>(opener);
        Services::Register<Engine::ISocialNetworkSdk>(social);
        Services::Register<IAnalyticsSystem>(std::make_shared<Testing::RecordingAnalytics>());
        services.configs->Add<FacebookConfig>("FacebookConfig", R"({"releaseAppId": "42"})");
        Services::Register<IFacebookService>(std::make_shared<FacebookService>());
        Services::Register<IAppleSignInService>(std::make_shared<AppleSignInService>(
            std::make_shared<Engine::DesktopPlatformSignIn>(Engine::PlatformStandInsConfig::PlatformSignIn{}),
            std::make_shared<Engine::FileSecureStore>(services.folder / "secure.json")));
        // The last result is held statically and outlives a fixture. Without this reset, a test
        // would start with the result that an earlier one left, such as the DownloadFailure that
        // ends the footer test.
        ContentCheckController::SetLastResult(std::nullopt);
        // The overlay starts visible so that finding it hidden later proves that the popup hid it.
        SharedData::Get<SettingsModule>()->SetVisible(true);
    }
    // The save handler captures this fixture, so it is removed before the members go. The
    // destructor body runs first, which means states is still valid here.
    ~PreferencesTest() override { states->OnSave().Unsubscribe(saves); }

    std::string Text(std::string_view key) const { return screen.Text(key); }
    void Settle() { harness.Advance(1.0); }
    bool Tap(std::string_view path) { return harness.Tap("PreferencesView/Window/" + std::string(path)); }
    // Returns null once the view has left the scene, so callers dereference it only while the
    // popup is open.
    PreferencesView* View() const {
        auto* root = harness.Find("PreferencesView");
        return root ? root->GetComponent<PreferencesView>() : nullptr;
    }
    // Runs the load to its end on the harness clock and hands back the shared state. The footer
    // test writes the id through this pointer without saving, so it relies on the view reading
    // that same object.
    std::shared_ptr<GameState> State() {
        auto load = states->LoadStateAsync();
        harness.Time().RunUntilDone(load, 10);
        return load.Result();
    }
    bool OverlayShown() const { return SharedData::Get<SettingsModule>()->IsVisible(); }

    // Must stay declared before services and harness, which are references into it: members are
    // initialised in declaration order.
    Testing::FrenchScreen screen;
    Testing::StateServices& services = screen.services;
    Testing::SceneHarness& harness = screen.harness;
    std::shared_ptr<GameStateProvider> states;
    std::shared_ptr<Testing::RecordingUrlOpener> opener = std::make_shared<Testing::RecordingUrlOpener>();
    // Kept under its concrete type as well as registered by interface, so a test can log in behind
    // the popup's back and query the result.
    std::shared_ptr<Engine::DesktopSocialNetworkSdk> social =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});
    int saved = 0;
    IGameStateProvider::SaveEvent::Subscription saves = 0;
};

TEST_F(PreferencesTest, EachSwitchStoresItsNewValueOnceAndTheOverlayComesBackOnClose) {
    struct Case {
        const char* entry;
        const char* page;
        // A pointer to member lets one loop check both flags: the expression with .* below reads
        // the flag named by the case from the loaded preferences.
        bool GamePreferences::*flag;
    };
    const Case cases[] = {
        {"Body/List/Notifications", "Body/NotificationsPage", &GamePreferences::NotificationsEnable},
        {"Body/List/Tutorial", "Body/TutorialPage", &GamePreferences::TutorialEnable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        PreferencesPopUpController popup;
        auto run = popup.RunAsync({});
        Settle();
        EXPECT_FALSE(OverlayShown()) << "the overlay hides under the preferences";
        ASSERT_TRUE(Tap(c.entry));
        Settle();
        ASSERT_TRUE(harness.Find("PreferencesView/Window/" + std::string(c.page))->ActiveSelf());
        EXPECT_TRUE(harness.Find("PreferencesView/Window/Quit/Back")->ActiveSelf()) << "back replaces close";
        // Cleared after the page has opened, so the count covers the switch tap and what follows
        // it. It must be 1 after the tap and still 1 after going back and closing.
        saved = 0;
        ASSERT_TRUE(Tap(std::string(c.page) + "/Switch"));
        Settle();
        EXPECT_EQ(saved, 1);
        // One tap is expected to leave the flag false, so the case depends on the flag being on in
        // the starting state.
        EXPECT_FALSE(State()->GamePreferences.*c.flag);
        ASSERT_TRUE(Tap("Quit/Back"));
        Settle();
        EXPECT_TRUE(harness.Find("PreferencesView/Window/Body/List")->ActiveSelf());
        ASSERT_TRUE(Tap("Quit/Close"));
        ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
        Settle();
        EXPECT_FALSE(harness.Find("PreferencesView"));
        EXPECT_TRUE(OverlayShown());
        EXPECT_EQ(saved, 1) << "nothing else is written";
    }
}

TEST_F(PreferencesTest, TheOverlayComesBackAfterACancellationOrAFailure) {
    // The failing pass comes last because it replaces the registered opener with one that throws,
    // and nothing puts the recording one back within the test.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "failed");
        CancellationSource overlay;
        PreferencesPopUpController popup;
        auto run = popup.RunAsync(overlay.Token());
        Settle();
        ASSERT_FALSE(OverlayShown());
        if (cancel) {
            overlay.Cancel();
        } else {
            // The opener fails as the help page opens: the run ends with the error.
            Services::Register<Engine::IUrlOpener>(std::make_shared<ThrowingOpener>());
            ASSERT_TRUE(Tap("Body/List/Faq"));
            Settle();
            ASSERT_TRUE(Tap("Body/FaqPage/Go"));
        }
        ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
        // This is false for a cancelled task and for a failed one, so a single check serves both
        // passes. The overlay must return in either case.
        EXPECT_FALSE(run.IsCompletedSuccessfully());
        Settle();
        EXPECT_FALSE(harness.Find("PreferencesView"));
        EXPECT_TRUE(OverlayShown());
    }
}

TEST_F(PreferencesTest, DeletingClosesThePreferencesFirstAndTheDeletionPopupTakesTheOverlayOver) {
    PreferencesPopUpController popup;
    auto run = popup.RunAsync({});
    Settle();
    ASSERT_TRUE(Tap("Body/List/Delete")) << "a development build offers the deletion";
    // The run ends by itself after the tap, without Close. The overlay stays hidden across the
    // handover, so it does not flash between the two popups.
    ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    Settle();
    EXPECT_FALSE(harness.Find("PreferencesView"));
    EXPECT_TRUE(harness.Find("DeleteAccountPopupView")) << "opened once the preferences are gone";
    EXPECT_FALSE(OverlayShown()) << "the deletion popup shows the overlay when it ends";
    ASSERT_TRUE(harness.Tap("DeleteAccountPopupView/Window/Close"));
    Settle();
    EXPECT_FALSE(harness.Find("DeleteAccountPopupView"));
    EXPECT_TRUE(OverlayShown());
}

TEST_F(PreferencesTest, TheFooterShowsTheVersionTheLastCheckAndTheIdOnceThereIsOne) {
    struct Case {
        std::optional<UpdateContentResult> check;
        const char* id;
        const char* version;
        const char* idLine;
    };
    const Case cases[] = {
        {std::nullopt, "", "1.0.0 (?)", ""},
        {UpdateContentResult::Success, "", "1.0.0 (0)", ""},
        {UpdateContentResult::DownloadFailure, "player-42", "1.0.0 (101)", "ID Vexo = player-42"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The result and the id are both set before the view is spawned, since the test expects
        // the footer to be right two frames after that.
        ContentCheckController::SetLastResult(c.check);
        State()->UserData.VexoId = c.id;
        auto view = harness.Spawn<PreferencesView>();
        ASSERT_TRUE(view);
        harness.Frames(2);
        EXPECT_EQ(view->versionText->GetText(), c.version);
        EXPECT_EQ(view->vexoIdText->GetText(), c.idLine);
        // The view is disposed and given time to go before the next pass spawns another one under
        // the same name.
        view->Dispose();
        Settle();
    }
}

TEST_F(PreferencesTest, TheFacebookEntryReadsTheSignInStateAndSignsOut) {
    TaskCompletionSource<void> signedIn;
    // The login completes through a callback, so a completion source turns it into a task the
    // clock can be run against. The popup opens only afterwards, so its first label must already
    // offer to disconnect.
    social->LogInWithReadPermissions(
        {}, [signedIn](Engine::SocialLoginResult) mutable { signedIn.TrySetResult(); });
    ASSERT_TRUE(harness.Time().RunUntilDone(signedIn.Task(), 100));
    PreferencesPopUpController popup;
    auto run = popup.RunAsync({});
    Settle();
    EXPECT_EQ(View()->facebookText->GetText(), Text("POPUP_PARAMETERS_HOME_DECONNECTION"));
    ASSERT_TRUE(Tap("Body/List/Facebook"));
    Settle();
    EXPECT_FALSE(social->IsLoggedIn());
    // The popup is still the same one: the label has to follow the sign-out without being
    // reopened.
    EXPECT_EQ(View()->facebookText->GetText(), Text("POPUP_PARAMETERS_HOME_CONNECTION")) << "the next pass";
    ASSERT_TRUE(Tap("Quit/Close"));
    harness.Time().RunUntilDone(run, 100);
}

TEST_F(PreferencesTest, TheHelpAndCreditsPagesOpenTheirAddresses) {
    PreferencesPopUpController popup;
    auto run = popup.RunAsync({});
    Settle();
    ASSERT_TRUE(Tap("Body/List/Credits"));
    Settle();
    ASSERT_TRUE(harness.SavePng(ScreenFile("preferences-credits.png")));
    ASSERT_TRUE(Tap("Body/CreditsPage/Go"));
    Settle();
    ASSERT_TRUE(Tap("Quit/Back"));
    Settle();
    ASSERT_TRUE(harness.Find("PreferencesView/Window/Body/List")->ActiveSelf());
    // The second visit to the page proves that going back leaves the entry usable. Go is not
    // tapped this time, so the credits address still appears once in the list checked below.
    ASSERT_TRUE(Tap("Body/List/Credits"));
    Settle();
    EXPECT_TRUE(harness.Find("PreferencesView/Window/Body/CreditsPage")->ActiveSelf()) << "it opens again";
    ASSERT_TRUE(Tap("Quit/Back"));
    Settle();
    ASSERT_TRUE(Tap("Body/List/Faq"));
    Settle();
    ASSERT_TRUE(Tap("Body/FaqPage/Go"));
    Settle();
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{"https://vexo.example/credits", "https://vexo.example/aide"}));
    ASSERT_TRUE(harness.SavePng(ScreenFile("preferences-list.png")));
    ASSERT_TRUE(Tap("Quit/Back"));
    Settle();
    ASSERT_TRUE(harness.SavePng(ScreenFile("preferences-list.png")));
    ASSERT_TRUE(Tap("Quit/Close"));
    harness.Time().RunUntilDone(run, 100);
}

}  // namespace
}  // namespace Vexo
