/*
 * Checks how the settings overlay follows the current screen: which buttons it shows, where its
 * gear stands and where a confirmed home or back leads. One test queries the layout rule directly;
 * the others run the real overlay over a router that records route names instead of opening
 * screens. A route changes the buttons after a delay, and GoHome opens a confirmation whose answer
 * decides whether a new route is logged. Tests therefore advance the clock between an action and
 * its check, and clear the route log before the action they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Gameplay/Dialogs/RulesPopupController.h"
#include "game/Gameplay/LevelController.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Startup.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/Views/GridView.h"
#include "game/UI/Views/TopView.h"
#include "support/LevelScreen.h"
#include "support/RecordingRouter.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Buttons = SettingsModule::ScreenButtons;
using GearSpot = SettingsModuleView::GearSpot;

TEST(SettingsNavigationRules, OnlyTheMainMenuShowsPreferencesOnlyUniverseSelectionShowsHome) {
    struct Case {
        const char* screen;
        std::optional<TypeId> type;
        Buttons shown;
    };
    // The flags stand in the order preferences, home, back. Rows with three values leave the gear
    // at its default spot; the level's row alone names another. A screen type of nullopt stands
    // for no route yet and gets the same buttons as the world map.
    const Case cases[] = {
        {"main menu", TypeId::Of<MainMenuController>(), {true, false, false}},
        {"universe selection", TypeId::Of<UniverseSelectController>(), {false, true, false}},
        {"world map", TypeId::Of<WorldMapController>(), {false, false, true}},
        {"level", TypeId::Of<LevelController>(), {false, false, true, GearSpot::Header}},
        {"loading", TypeId::Of<InitialLoadingController>(), {false, false, true}},
        {"before any route", std::nullopt, {false, false, true}},
    };
    for (const Case& c : cases) {
        const Buttons layout = SettingsModule::LayoutFor(c.type);
        EXPECT_EQ(layout.preferences, c.shown.preferences) << c.screen;
        EXPECT_EQ(layout.home, c.shown.home) << c.screen;
        EXPECT_EQ(layout.back, c.shown.back) << c.screen;
        EXPECT_EQ(layout.gear, c.shown.gear)
            << c.screen << ": the gear stands in the top bar in the level only";
    }
}

// The overlay on its own template over a recording router, with a saved state.
class SettingsNavigationTest : public ::testing::Test {
protected:
    SettingsNavigationTest() {
        Startup::RegisterTemplateTypes();
        states = services.RegisterStateProvider();
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        // The language change is run to its end before the service is registered, so the overlay
        // is built with the French texts in place.
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
        Services::Register<IRouter>(router);
        // Routed before the overlay is built, so that it starts in the main menu's layout. The log
        // is then emptied, leaving the tests with their own routes.
        router->RouteTo<MainMenuController>();
        router->routes.clear();
        auto init = Overlay().InitAsync();
        harness.Time().RunUntilDone(init, 100);
        // Longer than the half second a layout change may wait, so no test starts with one
        // pending.
        harness.Advance(1.0);
    }
    // The module belongs to SharedData, not to this fixture. A destructor's body runs before the
    // members are destroyed, so the overlay is taken down while the harness and the services still
    // exist.
    ~SettingsNavigationTest() override { Overlay().Dispose(); }

    static SettingsModule& Overlay() { return *SharedData::Get<SettingsModule>(); }
    // Reads the buttons from the live view. The gear's place is not read and keeps its default
    // value, which is why Same compares the three flags and leaves the gear out.
    Buttons Shown() const {
        const auto& view = Overlay().View();
        return {view->Preferences()->Owner().ActiveSelf(), view->Home()->Owner().ActiveSelf(),
                view->Back()->Owner().ActiveSelf()};
    }
    static bool Same(Buttons a, Buttons b) {
        return a.preferences == b.preferences && a.home == b.home && a.back == b.back;
    }

    // Goes up one screen from `screen` and answers the confirmation with `button`.
    void GoUp(const char* button) {
        Overlay().GoHome();
        harness.Advance(1.0);
        // The button's name completes the path, as in "QuitConfirmationPopup/Card/Stay". A failed
        // ASSERT leaves this helper but not the calling test, which goes on to its next line.
        ASSERT_TRUE(harness.Tap(std::string("QuitConfirmationPopup/Card/") + button));
        harness.Advance(1.5);
    }

    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<GameStateProvider> states;
    std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
};

TEST_F(SettingsNavigationTest, TheButtonsFollowEachRouteHalfASecondLaterAndTheLaterRouteWins) {
    EXPECT_TRUE(Same(Shown(), {true, false, false})) << "laid out for the main menu at start";
    router->RouteTo<UniverseSelectController>();
    // The two steps straddle the delay: at 0.4 s the old layout still stands, at 0.6 s the new one
    // does.
    harness.Advance(0.4);
    EXPECT_TRUE(Same(Shown(), {true, false, false})) << "not before 500 ms";
    harness.Advance(0.2);
    EXPECT_TRUE(Same(Shown(), {false, true, false}));

    // With this route at 0 s and the next at 0.1 s, their layouts fall due at 0.5 s and 0.6 s. The
    // checks come at 0.55 s, between the two, and at 0.75 s, after both. The extra second at the
    // end shows that no late change undoes the result.
    router->RouteTo<WorldMapController>();
    harness.Advance(0.1);
    router->RouteTo<MainMenuController>();
    harness.Advance(0.45);
    EXPECT_TRUE(Same(Shown(), {false, false, true})) << "the first route's layout comes first";
    harness.Advance(0.2);
    EXPECT_TRUE(Same(Shown(), {true, false, false})) << "then the later one, which stays";
    harness.Advance(1.0);
    EXPECT_TRUE(Same(Shown(), {true, false, false}));
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one spanning 0
    // to 10 and another starting at 10 give false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The crossword fills the width right under the level's top bar: on the side, below the bar,
// the gear would cover its last column. In the level the gear stands in the bar, clear of
// every cell and of every control of the bar, and it is back on the side on the next screen.
TEST_F(SettingsNavigationTest, InTheLevelTheGearCoversNoCellAndNoControlOfTheTopBar) {
    // World rectangles are used because the gear, the cells and the bar's controls hang under
    // different parents, where local positions could not be compared.
    const auto gear = [] {
        return Overlay().View()->OpenSettings()->Owner().GetRectTransform()->WorldRect();
    };
    // Measured while the main menu's layout holds; it serves as the reference for the return to
    // the side at the end.
    const Engine::Rect onTheSide = gear();

    auto level = SharedData::Get<LevelSharedData>();
    // The shared level data is filled before the views are spawned, since SetupGrid is given no
    // grid of its own.
    level->CurrentGrid = Testing::LevelScreen::LoadGrid("A1_07");
    level->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(level->CurrentGrid);
    router->RouteTo<LevelController>();
    auto top = harness.Spawn<TopView>();
    auto grid = harness.Spawn<GridView>();
    ASSERT_TRUE(top && grid);
    grid->SetupGrid();
    top->DisplayForStep2("Les métiers");
    top->SetTimerVisibility(true);
    harness.Advance(1.0);

    const Engine::Rect inTheBar = gear();
    EXPECT_NE(inTheBar, onTheSide);
    auto* cells = grid->Owner().Find("Crossword/Cells");
    ASSERT_TRUE(cells);
    // Guards the search below: with no cells to visit it would find nothing covered and prove
    // nothing.
    ASSERT_EQ(cells->Children().size(), 72u);
    // Returns the name of the first thing the rectangle covers, cells before controls, or an empty
    // string when it is clear. A failure thus names the culprit.
    const auto clearOf = [&](const Engine::Rect& place) {
        for (const auto& cell : cells->Children())
            if (Overlap(place, cell->GetRectTransform()->WorldRect())) return "grid cell " + cell->Name();
        for (const char* control :
             {"Level", "Score", "Step1", "Step2", "Definition", "Letter", "Bomb", "Timer"})
            if (Overlap(place,
                        top->Owner().Find(std::string("Bar/") + control)->GetRectTransform()->WorldRect()))
                return std::string("top bar control ") + control;
        return std::string();
    };
    EXPECT_NE(clearOf(onTheSide), "")
        << "the side place covers the crossword: the test would not see the fault";
    EXPECT_EQ(clearOf(inTheBar), "");
    const Engine::Rect bar = top->Owner().Find("Bar/Band")->GetRectTransform()->WorldRect();
    EXPECT_GE(inTheBar.y, bar.y) << "inside the top bar";

    // Hidden around a popup and shown again, it comes back to the bar.
    Overlay().SetVisible(false);
    harness.Advance(1.0);
    // The rectangle is the whole 540 by 960 screen the harness was set up with, so even a partly
    // visible gear fails.
    EXPECT_FALSE(Overlap(gear(), Engine::Rect{0, 0, 540, 960})) << "slid out of the screen";
    Overlay().SetVisible(true);
    harness.Advance(1.0);
    EXPECT_EQ(gear(), inTheBar);

    router->RouteTo<WorldMapController>();
    harness.Advance(1.0);
    EXPECT_EQ(gear(), onTheSide) << "every other screen keeps it on the side";
    // The grids sit in shared data and not in the fixture, so the test drops them itself, starting
    // with the runtime grid that was built from the other.
    level->CurrentRuntimeGrid.reset();
    level->CurrentGrid.reset();
}

TEST_F(SettingsNavigationTest, AConfirmedHomeOrBackLeadsUpOneScreen) {
    struct Case {
        const char* from;
        // A function and not a value, because the target screen is a template argument of RouteTo
        // and cannot be kept as plain data.
        std::function<void()> enter;
        bool levelAboveZero;
        LevelType type;
        std::string to;
        bool fade;
    };
    const std::vector<Case> cases = {
        {"universe selection", [this] { router->RouteTo<UniverseSelectController>(); }, true,
         LevelType::Step1, "MainMenuController", false},
        {"world map", [this] { router->RouteTo<WorldMapController>(); }, true, LevelType::Step1,
         "UniverseSelectController", false},
        {"level with no level above 0", [this] { router->RouteTo<LevelController>(); }, false,
         LevelType::Step2, "UniverseSelectController", false},
        {"step-1 level", [this] { router->RouteTo<LevelController>(); }, true, LevelType::Step1,
         "WorldMapController", false},
        {"step-2 level", [this] { router->RouteTo<LevelController>(); }, true, LevelType::Step2,
         "WorldMapController", true},
        {"loading screen", [this] { router->RouteTo<InitialLoadingController>(); }, true, LevelType::Step1,
         "WorldMapController", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        auto seed = states->ModifyStateAsync([&c](GameState& state) {
            // Cases share one saved state, so levels completed for an earlier case are removed
            // first. Without this the case with no level above 0 would still find level_1 and lead
            // to the world map.
            state.CompletedLevels.clear();
            if (c.levelAboveZero) state.CompleteLevel("level_1", 100, 80, false);
            state.ClearCache();
        });
        harness.Time().RunUntilDone(seed, 10);
        auto played = std::make_shared<Level>();
        played->Id = "level_7";
        played->Type = c.type == LevelType::Step2 ? "Step2" : "Step1";
        SharedData::Get<LevelSharedData>()->CurrentLevel = played;
        c.enter();
        // Entering the screen is logged as a route too; it is dropped so that what remains comes
        // from GoHome.
        router->routes.clear();
        Overlay().GoHome();
        harness.Advance(1.0);
        ASSERT_TRUE(harness.Tap("QuitConfirmationPopup/Card/Ok"));
        harness.Frames(3);
        // One flag drives both checks. With the fade, its view exists after three frames and no
        // route is logged yet; without it, there is no such view and the route is already there.
        // After another 1.5 s both kinds must have logged exactly one route.
        EXPECT_EQ(harness.Find("FadeToWhiteView") != nullptr, c.fade) << "the white fade plays first";
        EXPECT_EQ(router->routes.empty(), c.fade);
        harness.Advance(1.5);
        EXPECT_EQ(router->routes, std::vector<std::string>{c.to});
    }
}

TEST_F(SettingsNavigationTest, ARefusedConfirmationKeepsTheScreenAndItsPopupsAConfirmedOneClosesThem) {
    router->RouteTo<WorldMapController>();
    router->routes.clear();
    // Started with the overlay's token and not awaited: the task stays open as long as the popup
    // does, so its completion later tells that the popup was closed.
    auto rules = RulesPopupController::StartAsync(SlidesShowMode::All, Overlay().GetCancellationToken());
    harness.Advance(1.0);
    ASSERT_TRUE(harness.Find("RulesPopupView"));
    // Refusing must leave everything as it was: no route, the rules popup still up and its task
    // unfinished. The same popup is then used for the confirmed answer.
    GoUp("Stay");
    EXPECT_TRUE(router->routes.empty());
    EXPECT_TRUE(harness.Find("RulesPopupView")) << "the overlay's popups stay";
    EXPECT_FALSE(rules.IsCompleted());
    GoUp("Ok");
    EXPECT_EQ(router->routes, std::vector<std::string>{"UniverseSelectController"});
    EXPECT_TRUE(rules.IsCompleted()) << "popups started with the overlay's token close";
    EXPECT_FALSE(harness.Find("RulesPopupView"));
    // The token is asked for again here. The one given to the rules popup was used up by the
    // confirmation, and a popup started with it now would be cancelled from the outset.
    EXPECT_FALSE(Overlay().GetCancellationToken().IsCancellationRequested())
        << "a fresh token for the next screen";
}

}  // namespace
}  // namespace Vexo
