/*
 * Runs the main menu controller in the UI harness and checks where its buttons lead, which sign-in
 * buttons it offers and when the cross-promotion icon appears. A test sets the saved state and the
 * services first, opens the menu, then taps a button, raises an event or cancels the token, and
 * finally reads the recorded routes. Several tests open the menu repeatedly on one fixture, so
 * they clear or renew the shared records between the runs. The view must be gone by the time the
 * next screen is routed to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SignInFixture.h"
#include "game/Backend/GetCrosspromo.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Models/CrosspromoData.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Views/MainMenuView.h"
#include "support/SwitchableAppleSignIn.h"

namespace Vexo {
namespace {

// Holds one menu run at a time: Open stores its task in run, and Ended waits for that same task.
class MainMenuScreenTest : public Testing::SignInFixture {
protected:
    // Member initialisers run before this body, so switchable already exists; registering here
    // puts it in place before a test can open the menu.
    MainMenuScreenTest() { Services::Register<IAppleSignInService>(switchable); }
    // A menu still up is put away before the harness goes.
    ~MainMenuScreenTest() override {
        // The controller is a member and is destroyed right after this body, so a menu still
        // waiting has to be cancelled and its view gone first. A test that failed halfway relies
        // on this.
        menuToken.Cancel();
        RunUntil([&] { return harness.Find("MainMenuView") == nullptr; });
    }

    // Opens the menu and waits until it waits for the player.
    void Open() {
        run = menu.RunAsync(menuToken.Token());
        // A failed ASSERT leaves only Open, not the test that called it; the test goes on to its
        // own checks.
        ASSERT_TRUE(RunUntil([&] { return Shows("MainMenuView/Play"); })) << "the menu shows Play";
        harness.Advance(1.0);  // the menu's show animation
    }
    bool Ended() { return Finish(run); }

    std::shared_ptr<Testing::SwitchableAppleSignIn> switchable =
        std::make_shared<Testing::SwitchableAppleSignIn>();
    MainMenuController menu;
    CancellationSource menuToken;
    Task<void> run;
};

TEST_F(MainMenuScreenTest, PlayGoesToTheUniversesFromFiftyPercentOtherwiseIntoLevelOne) {
    struct Case {
        const char* name;
        int bestPercentOfLevel1;  // -1: no level played
        bool tutorials;
        const char* route;
        bool tutorialState;
    };
    // The tutorial state needs both tutorials switched on and no level played: the 49 % row has
    // tutorials on and still expects none. From 49 to 50 the route changes from level one to the
    // universe choice.
    const std::vector<Case> cases = {
        {"a new player with tutorials", -1, true, "LevelController", true},
        {"a new player without tutorials", -1, false, "LevelController", false},
        {"a level at 49 %", 49, true, "LevelController", false},
        {"a level at 50 %", 50, true, "UniverseSelectController", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = State();
        state->CompletedLevels.clear();
        // With -1 the list stays empty, which is what makes the player new.
        if (c.bestPercentOfLevel1 >= 0)
            state->CompletedLevels.push_back(Testing::MakeLevel("level_1", c.bestPercentOfLevel1));
        state->GamePreferences.TutorialEnable = c.tutorials;
        auto save = stateProvider->SaveStateAsync(state);
        ASSERT_TRUE(Finish(save));
        auto levelData = SharedData::Get<LevelSharedData>();
        levelData->CurrentLevel = nullptr;
        // The earlier rows leave this true, and the last row expects it false, so it is put back
        // before each visit.
        levelData->PromisedToPayOneQuestion = false;
        router->routes.clear();
        analytics->events.clear();
        bool menuGoneAtRoute = false;
        // Sampled inside the callback, because a look after the run could not tell whether the
        // view went before or after the route.
        router->onRoute = [&](const std::string&) { menuGoneAtRoute = !Shows("MainMenuView"); };

        Open();
        ASSERT_TRUE(harness.Tap("MainMenuView/Play"));
        ASSERT_TRUE(Ended());
        // The route is waited for separately, as it may come after the menu's own task has ended.
        ASSERT_TRUE(RunUntil([&] { return !router->routes.empty(); }));
        EXPECT_EQ(router->routes, std::vector<std::string>{c.route});
        EXPECT_TRUE(menuGoneAtRoute) << "the next screen starts once the menu view is back";
        ASSERT_FALSE(analytics->events.empty());
        EXPECT_EQ(analytics->events.front().name, "play");
        if (std::string(c.route) == "LevelController") {
            ASSERT_NE(levelData->CurrentLevel, nullptr);
            EXPECT_EQ(levelData->CurrentLevel->Id, "level_1");
            EXPECT_TRUE(levelData->PromisedToPayOneQuestion) << "its first question costs one";
            // The cast gives null for an empty state as well as for another type, so both count as
            // no tutorial.
            EXPECT_EQ(dynamic_cast<Step1Level1State*>(levelData->Step1State.get()) != nullptr,
                      c.tutorialState);
        } else {
            EXPECT_FALSE(levelData->PromisedToPayOneQuestion);
        }
    }
    // The count is not cleared between the rows: four rows, four visits, four plays.
    EXPECT_EQ(sound->Count("play generique"), 4) << "each visit plays the theme";
}

TEST_F(MainMenuScreenTest, SignInButtonsFollowThePlatformAndBothSignIns) {
    struct Case {
        bool platform;
        bool social;
        bool apple;
        bool standalone, group, groupSocial, groupApple;
    };
    // Without platform support only the standalone button can appear, and it follows the social
    // login alone: the row with just Apple signed in still expects it. With support the group
    // takes over, offers each service not yet signed in and goes when both are. For example,
    // platform and Apple on with social off gives the group with the Facebook button only.
    const std::vector<Case> cases = {
        {false, false, false, true, false, false, false}, {false, true, false, false, false, false, false},
        {false, false, true, true, false, false, false},  {true, false, false, false, true, true, true},
        {true, true, false, false, true, false, true},    {true, false, true, false, true, true, false},
        {true, true, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "platform " << c.platform << ", social " << c.social << ", apple " << c.apple);
        // All three switches are set before Open, so the menu finds them when it first chooses its
        // buttons.
        switchable->supported = c.platform;
        switchable->loggedIn = c.apple;
        social->SetLoggedIn(c.social);
        Open();
        EXPECT_EQ(Shows("MainMenuView/ConnectFacebook"), c.standalone);
        EXPECT_EQ(Shows("MainMenuView/SignInGroup"), c.group);
        EXPECT_EQ(Shows("MainMenuView/SignInGroup/Facebook"), c.groupSocial);
        EXPECT_EQ(Shows("MainMenuView/SignInGroup/Apple"), c.groupApple);
        menuToken.Cancel();
        ASSERT_TRUE(Ended());
        EXPECT_TRUE(RunUntil([&] { return !Shows("MainMenuView"); }))
            << "a cancelled menu puts its view away";
        EXPECT_TRUE(router->routes.empty()) << "and routes nowhere";
        // The old source has been cancelled; the next Open would otherwise start the menu with a
        // cancelled token.
        menuToken = CancellationSource();
    }
}

TEST_F(MainMenuScreenTest, TheServicesEventsUpdateTheButtonsWhileTheMenuWaits) {
    Open();
    // Checked first, so that its absence below is a change and not the starting state.
    ASSERT_TRUE(Shows("MainMenuView/SignInGroup/Facebook"));
    social->SetLoggedIn(true);
    // The test raises the event itself after changing the login, and looks at the buttons without
    // running a frame in between.
    facebook->OnLoginStatusChanged.Raise();
    EXPECT_FALSE(Shows("MainMenuView/SignInGroup/Facebook"));
    EXPECT_TRUE(Shows("MainMenuView/SignInGroup/Apple"));
    switchable->loggedIn = true;
    switchable->OnLoginStatusChanged.Raise();
    EXPECT_FALSE(Shows("MainMenuView/SignInGroup")) << "signed in twice, nothing is left to offer";
    social->SetLoggedIn(false);
    facebook->OnLoginStatusChanged.Raise();
    // A visible child needs its parent, so this also shows that the whole group came back.
    EXPECT_TRUE(Shows("MainMenuView/SignInGroup/Facebook"));
}

TEST_F(MainMenuScreenTest, TheCrossPromotionIconShowsForAnActiveOfferAndOnADownload) {
    auto offers = SharedData::Get<CrosspromoData>();
    offers->Crosspromo = nullptr;
    Open();
    EXPECT_FALSE(Shows("MainMenuView/Crosspromo/Button")) << "no offer held";

    auto inactive = std::make_shared<Crosspromo>();
    inactive->is_active = false;
    // The icon is set even here, so that only the inactive flag can be the reason for hiding the
    // button.
    inactive->icon = "MenuIconSocial";
    offers->Crosspromo = inactive;
    GetCrosspromo::OnSuccess.Raise();
    // Gives a wrongly shown button time to appear before its absence is checked.
    harness.Frames(3);
    EXPECT_FALSE(Shows("MainMenuView/Crosspromo/Button")) << "an inactive offer";

    // A new object that differs from the inactive offer in its flag alone; the offer handed over
    // earlier stays unchanged.
    auto active = std::make_shared<Crosspromo>(*inactive);
    active->is_active = true;
    offers->Crosspromo = active;
    GetCrosspromo::OnSuccess.Raise();
    ASSERT_TRUE(RunUntil([&] { return Shows("MainMenuView/Crosspromo/Button"); }))
        << "shown without any input";
    auto* picture = harness.Find("MainMenuView/Crosspromo/Button/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetComponent<Engine::Image>()->GetSprite(), nullptr);

    // The icon bobs between the heights its template sets.
    auto* root = harness.Find("MainMenuView/Crosspromo")->GetRectTransform();
    auto* view = harness.Find("MainMenuView")->GetComponent<MainMenuView>();
    // Both start at the current height and are widened frame by frame. The 150 frames have to
    // cover the way to both ends, or one of the checks below fails.
    float lowest = root->AnchoredPosition().y, highest = lowest;
    for (int frame = 0; frame < 150; ++frame) {
        harness.Frames(1);
        lowest = std::min(lowest, root->AnchoredPosition().y);
        highest = std::max(highest, root->AnchoredPosition().y);
    }
    EXPECT_NEAR(lowest, view->crosspromoAnimationMinY, 1.0f);
    EXPECT_NEAR(highest, view->crosspromoAnimationMaxY, 1.0f);
    ASSERT_TRUE(harness.SavePng(ScreenFile("main-menu.png")));

    // The popup opens over the same menu run; the menu waits again afterwards.
    ASSERT_TRUE(harness.Tap("MainMenuView/Crosspromo/Button"));
    ASSERT_TRUE(RunUntil([&] { return Shows("CrossPromoView/Window/Close"); })) << "the popup opens";
    harness.Frames(20);
    ASSERT_TRUE(harness.Tap("CrossPromoView/Window/Close"));
    ASSERT_TRUE(RunUntil([&] { return harness.Find("CrossPromoView") == nullptr; })) << "and closes";
    harness.Frames(2);
    // The same run is still pending, so opening and closing the popup neither ended the menu nor
    // routed anywhere.
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(router->routes.empty());
    EXPECT_TRUE(Shows("MainMenuView/Crosspromo/Button")) << "the buttons are refreshed before the next wait";
}

TEST_F(MainMenuScreenTest, TheSignInButtonsCloseTheMenuBeforeTheirFlowStarts) {
    social->Config().loginOutcome = Engine::StandInOutcome::Cancel;
    Open();
    bool menuGoneAtRoute = false;
    router->onRoute = [&](const std::string&) {
        // Relies on the router calling onRoute before it records the route: an empty list marks
        // the first one, and later routes cannot overwrite the sample.
        if (router->routes.empty()) menuGoneAtRoute = !Shows("MainMenuView");
    };
    ASSERT_TRUE(harness.Tap("MainMenuView/SignInGroup/Facebook"));
    ASSERT_TRUE(Ended());
    ASSERT_TRUE(RunUntil([&] { return !router->routes.empty(); }));
    // Compares the first route only, so further routes of the sign-in flow do not matter here.
    EXPECT_EQ(router->routes.front(), "FaceBookConnectController+EmptyController");
    EXPECT_TRUE(menuGoneAtRoute);
}

}  // namespace
}  // namespace Vexo
