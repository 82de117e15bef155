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
#include "game/Startup.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "support/RecordingRouter.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Buttons = SettingsModule::ScreenButtons;

TEST(SettingsNavigationRules, OnlyTheMainMenuShowsPreferencesOnlyUniverseSelectionShowsHome) {
    struct Case {
        const char* screen;
        std::optional<TypeId> type;
        Buttons shown;
    };
    const Case cases[] = {
        {"main menu", TypeId::Of<MainMenuController>(), {true, false, false}},
        {"universe selection", TypeId::Of<UniverseSelectController>(), {false, true, false}},
        {"world map", TypeId::Of<WorldMapController>(), {false, false, true}},
        {"level", TypeId::Of<LevelController>(), {false, false, true}},
        {"loading", TypeId::Of<InitialLoadingController>(), {false, false, true}},
        {"before any route", std::nullopt, {false, false, true}},
    };
    for (const Case& c : cases) {
        const Buttons layout = SettingsModule::LayoutFor(c.type);
        EXPECT_EQ(layout.preferences, c.shown.preferences) << c.screen;
        EXPECT_EQ(layout.home, c.shown.home) << c.screen;
        EXPECT_EQ(layout.back, c.shown.back) << c.screen;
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
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
        Services::Register<IRouter>(router);
        router->RouteTo<MainMenuController>();
        router->routes.clear();
        auto init = Overlay().InitAsync();
        harness.Time().RunUntilDone(init, 100);
        harness.Advance(1.0);
    }
    ~SettingsNavigationTest() override { Overlay().Dispose(); }

    static SettingsModule& Overlay() { return *SharedData::Get<SettingsModule>(); }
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
    harness.Advance(0.4);
    EXPECT_TRUE(Same(Shown(), {true, false, false})) << "not before 500 ms";
    harness.Advance(0.2);
    EXPECT_TRUE(Same(Shown(), {false, true, false}));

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

TEST_F(SettingsNavigationTest, AConfirmedHomeOrBackLeadsUpOneScreen) {
    struct Case {
        const char* from;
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
        router->routes.clear();
        Overlay().GoHome();
        harness.Advance(1.0);
        ASSERT_TRUE(harness.Tap("QuitConfirmationPopup/Card/Ok"));
        harness.Frames(3);
        EXPECT_EQ(harness.Find("FadeToWhiteView") != nullptr, c.fade) << "the white fade plays first";
        EXPECT_EQ(router->routes.empty(), c.fade);
        harness.Advance(1.5);
        EXPECT_EQ(router->routes, std::vector<std::string>{c.to});
    }
}

TEST_F(SettingsNavigationTest, ARefusedConfirmationKeepsTheScreenAndItsPopupsAConfirmedOneClosesThem) {
    router->RouteTo<WorldMapController>();
    router->routes.clear();
    auto rules = RulesPopupController::StartAsync(SlidesShowMode::All, Overlay().GetCancellationToken());
    harness.Advance(1.0);
    ASSERT_TRUE(harness.Find("RulesPopupView"));
    GoUp("Stay");
    EXPECT_TRUE(router->routes.empty());
    EXPECT_TRUE(harness.Find("RulesPopupView")) << "the overlay's popups stay";
    EXPECT_FALSE(rules.IsCompleted());
    GoUp("Ok");
    EXPECT_EQ(router->routes, std::vector<std::string>{"UniverseSelectController"});
    EXPECT_TRUE(rules.IsCompleted()) << "popups started with the overlay's token close";
    EXPECT_FALSE(harness.Find("RulesPopupView"));
    EXPECT_FALSE(Overlay().GetCancellationToken().IsCancellationRequested())
        << "a fresh token for the next screen";
}

}  // namespace
}  // namespace Vexo
