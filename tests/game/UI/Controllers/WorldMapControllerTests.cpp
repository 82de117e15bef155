#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Backend/Backend.h"
#include "game/Backend/SyncProgress.h"
#include "game/Framework/Controller/ControllerRunner.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/View.h"
#include "game/Gameplay/LevelController.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/SyncErrorData.h"
#include "game/Models/WorldCameraSharedData.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/PreStartup.h"
#include "game/Startup.h"
#include "game/UI/Controllers/NotEnoughQuestionsPopupController.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "game/UI/WorldMap2D/MapClickableView.h"
#include "game/UI/WorldMap2D/PortraitView.h"
#include "game/UI/WorldMap2D/WorldMapView.h"
#include "support/SavedState.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using Engine::LogCapture;

constexpr std::string_view Entered = "[WorldMapController] Initial loading time";

// The whole game in-process from a fresh desktop save (levels 1 to 5 won at 100 %), booted to
// the world map through the main menu and universe selection (the fixture closes its ad): the
// map's first entry offers the chest explanation, which the fixture closes too.
class MapFlowTest : public ::testing::Test {
protected:
    MapFlowTest() : harness(Testing::SceneHarness::Options{540, 960, {}}) {
        Services::Clear();
        Backend::ResetCalls();
        Engine::Audio::Install(std::make_shared<Engine::SimulatedAudio>());
        Engine::Preferences::Open(folder / "preferences.db");
        Startup::RegisterTemplateTypes();
        PromosCheckController::LastResult.reset();
        BuildScenes::Load(BuildScenes::Boot);
        // The main menu's Play leads a player past 50 % to universe selection, whose first part
        // opens the map.
        booted = harness.Time().RunUntil([&] { return Shown("MainMenuView/Play"); }, 900);
        if (booted) {
            harness.Frames(20);
            Tap("MainMenuView/Play");
            // Universe selection opens with the desktop's interstitial, closable after its count.
            booted = harness.Time().RunUntil([&] { return Shown("DesktopAdView/Close"); }, 600);
        }
        if (booted) {
            harness.Frames(20);
            Tap("DesktopAdView/Close");
            booted = harness.Time().RunUntil([&] { return Shown("UniverseView/Parts/Part1"); }, 300);
        }
        if (booted) {
            harness.Frames(60);
            Tap("UniverseView/Parts/Part1");
            booted = harness.Time().RunUntil([&] { return Shown("ChestExplainView"); }, 600);
        }
        if (booted) {
            explanationSavedWhileShown = State()->WasShownChestExplanation;
            Tap("ChestExplainView/Window/Back");
            booted = harness.Time().RunUntil([&] { return log.Contains(Entered); }, 300);
            harness.Frames(30);  // the explanation's hide
        }
    }
    ~MapFlowTest() override {
        // Popups still open close as on a confirmed home, so that no screen is left waiting for
        // a button that goes with the scene.
        try {
            SharedData::Get<SettingsModule>()->CancelScreen();
            harness.Frames(30);  // their hide animations end while the spawner is there
        } catch (const std::exception&) {
        }
        Engine::Scheduler::Main().CancelAll();
        Engine::SceneManager::Main().Reset();
        Engine::Preferences::Close();
        Engine::Audio::Install(nullptr);
        Services::Clear();
        // It keeps the state provider and the ad settings it was made over: a later test that
        // registers its own makes it again.
        ControllerRunner::Forget<NotEnoughQuestionsPopupController>();
    }

    // A screen on show: an active root of that name whose canvas draws and whose view is not
    // disposed (disposed views of earlier entries stay in the scene, hidden or pooled).
    static bool IsLive(const Engine::SceneObject& root) {
        if (!root.ActiveInHierarchy()) return false;
        if (const auto* canvas = root.GetComponent<Engine::Canvas>(); canvas != nullptr && !canvas->Enabled())
            return false;
        const auto* view = root.GetComponent<View>();
        return view == nullptr || view->IsValid();
    }
    // The object at `path` under the live root its first name names, or nullptr.
    Engine::SceneObject* Find(std::string_view path) const {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes())
            for (const auto& root : scene->Roots()) {
                if (root->Name() != name || !IsLive(*root)) continue;
                if (slash == std::string_view::npos) return root.get();
                if (auto* found = root->Find(path.substr(slash + 1))) return found;
            }
        return nullptr;
    }
    bool Shown(std::string_view path) const {
        const auto* object = Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    bool Tap(std::string_view path) {
        auto* object = Find(path);
        return object != nullptr && harness.Tap(*object, {});
    }
    std::shared_ptr<GameState> State() { return Testing::LoadedState(harness.Time()); }
    void Modify(std::function<void(GameState&)> change) {
        ASSERT_TRUE(Testing::ModifyState(harness.Time(), std::move(change)));
    }
    // The save with exactly these levels played, at these percents.
    void Played(std::initializer_list<std::pair<int, int>> levels) {
        Modify([levels](GameState& state) {
            state.CompletedLevels.clear();
            for (const auto& [number, percent] : levels) {
                auto level = std::make_shared<GameLevel>();
                level->Id = "level_" + std::to_string(number);
                level->BestPercent = percent;
                level->BestVexo = percent == 100;
                state.CompletedLevels.push_back(level);
            }
        });
    }
    LevelSharedData& LevelData() { return *SharedData::Get<LevelSharedData>(); }
    std::shared_ptr<Level> CatalogueLevel(int number) {
        return Services::GetService<IAppConfigProvider>()->GetAppConfig()->GetLevel("level_" +
                                                                                    std::to_string(number));
    }
    // Routes to the map again and runs until its first refresh has ended.
    bool Enter() {
        const auto before = log.Count(Entered);
        Router::RouteTo<WorldMapController>();
        return harness.Time().RunUntil([&] { return log.Count(Entered) > before; }, 600);
    }
    WorldMapView* Map() const {
        auto* object = Find("WorldMapView");
        return object != nullptr ? object->GetComponent<WorldMapView>() : nullptr;
    }
    MapCameraControl* Camera() const {
        auto* map = Map();
        return map != nullptr ? map->Owner().GetComponentInChildren<MapCameraControl>(true) : nullptr;
    }
    Engine::SceneObject* Marker(const std::string& world, int number) const {
        return Find("WorldMapView/Map/Levels/" + world + "/level_" + std::to_string(number));
    }
    // The level where the portrait stands, as a map entered now places it.
    std::string PortraitLevel() {
        WorldMapController map;
        auto find = map.GetFurtherstLevel();
        harness.Time().RunUntilDone(find, 60);
        return find.IsCompletedSuccessfully() && find.Result() ? find.Result()->Id : "none";
    }
    // The routed screen's type name; empty before the first route.
    std::string_view Routed() const {
        const auto current = Services::GetService<IRouter>()->Current();
        return current ? current->Name : std::string_view();
    }
    // Levels 1 to `last` played, all won.
    void WonUpTo(int last) {
        Modify([last](GameState& state) {
            state.CompletedLevels.clear();
            for (int n = 1; n <= last; ++n) {
                auto level = std::make_shared<GameLevel>();
                level->Id = "level_" + std::to_string(n);
                level->BestPercent = 100;
                level->BestVexo = true;
                state.CompletedLevels.push_back(level);
            }
        });
    }
    // Taps the marker and waits until its start popup takes taps.
    bool OpenStartPopup(const std::string& world, int number) {
        TapMarker(world, number);
        if (!harness.Time().RunUntil([&] { return Shown("StartLevelView"); }, 120)) return false;
        harness.Frames(20);  // its show animation
        return true;
    }
    // Play or replay, whichever the popup offers.
    bool TapPlay() {
        return Shown("StartLevelView/Window/PlayFirstTime") ? Tap("StartLevelView/Window/PlayFirstTime")
                                                            : Tap("StartLevelView/Window/Replay");
    }
    void TapMarker(const std::string& world, int number) {
        auto* marker = Marker(world, number);
        ASSERT_NE(marker, nullptr);
        marker->GetComponent<MapClickableView>()->OnClick().Raise("level_" + std::to_string(number));
    }

    Testing::TempFolder folder{true};
    LogCapture log;
    Testing::SceneHarness harness;
    bool booted = false;
    // The chests' explanation of the first entry was marked as shown in the save while it was
    // still on screen: a player who quits then does not see it again.
    bool explanationSavedWhileShown = false;
};

TEST_F(MapFlowTest, TheFirstEntryChoosesTheUniverseOfTheFurthestLevelAndTheChestExplanationComesOnce) {
    ASSERT_TRUE(booted);
    EXPECT_TRUE(explanationSavedWhileShown) << "saved before the explanation showed";
    ASSERT_TRUE(LevelData().CurrentUniverse);
    EXPECT_TRUE(LevelData().CurrentUniverse->GetLevel("level_5"));
    EXPECT_EQ(PortraitLevel(), "level_6") << "the level after the furthest played, in a shown world";
    EXPECT_FALSE(Shown("LoadingOverlay"));

    // No level played and no universe chosen: the universe of the catalogue's first level, the
    // portrait on its first level; the explanation does not come again.
    Played({});
    LevelData().CurrentUniverse = nullptr;
    ASSERT_TRUE(Enter());
    EXPECT_FALSE(Shown("ChestExplainView"));
    ASSERT_TRUE(LevelData().CurrentUniverse);
    EXPECT_TRUE(LevelData().CurrentUniverse->GetLevel("level_1"));
    EXPECT_EQ(PortraitLevel(), "level_1");

    // The furthest level is in no universe (an update took it away): the catalogue's first.
    Played({{99, 80}});
    LevelData().CurrentUniverse = nullptr;
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(LevelData().CurrentUniverse);
    EXPECT_TRUE(LevelData().CurrentUniverse->GetLevel("level_1"));
    EXPECT_TRUE(Map() != nullptr && !Map()->LevelChunks().empty());
}

TEST_F(MapFlowTest, ThePortraitStandsOnTheNextLevelOnlyWhenItsWorldIsShown) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int lastPercent;
        const char* portrait;
    };
    // Level 20 closes the first world; the second shows only once every level of the first
    // is at 50 % or more.
    const Case cases[] = {
        {"the next world still shown empty", 10, "level_20"},
        {"the next world shown", 100, "level_21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modify([&c](GameState& state) {
            state.CompletedLevels.clear();
            for (int n = 1; n <= 20; ++n) {
                auto level = std::make_shared<GameLevel>();
                level->Id = "level_" + std::to_string(n);
                level->BestPercent = n == 20 ? c.lastPercent : 100;
                state.CompletedLevels.push_back(level);
            }
        });
        ASSERT_TRUE(Enter());
        EXPECT_EQ(PortraitLevel(), c.portrait);
    }
}

TEST_F(MapFlowTest, AnEntryOffersAtMostOneDelayedPopupAndClearsTheMissionFlags) {
    ASSERT_TRUE(booted);
    auto& popups = *SharedData::Get<WorldPopupSharedData>();
    popups.ShowMissionVictory = popups.ShowMissionEnd = true;
    Router::RouteTo<WorldMapController>();
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("MissionVictoryPopupView"); }, 120));
    ASSERT_TRUE(Tap("MissionVictoryPopupView/Window/Ok"));
    harness.Frames(30);
    EXPECT_FALSE(Shown("MissionVictoryPopupView"));
    EXPECT_FALSE(Shown("MissionEndView")) << "the first check decides alone";
    EXPECT_FALSE(popups.ShowMissionVictory);
    EXPECT_FALSE(popups.ShowMissionEnd);

    // A sync failure pending: the notice, its request cleared.
    SyncErrorData::SetDisplayCount(0);
    SharedData::Get<SyncErrorData>()->SetShowSyncError(true);
    Router::RouteTo<WorldMapController>();
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("OfflineView"); }, 300));
    EXPECT_FALSE(SharedData::Get<SyncErrorData>()->ShowSyncError());
    EXPECT_FALSE(Shown("LoadingOverlay")) << "the map's cover went before the notice";
    ASSERT_TRUE(Tap("OfflineView/Card/Ok"));
    harness.Frames(30);
    EXPECT_FALSE(Shown("OfflineView"));

    // Back from level 10, a step-2 level won at 100 %: the rate-app prompt.
    Modify([](GameState& state) {
        auto level = std::make_shared<GameLevel>();
        level->Id = "level_10";
        level->BestPercent = 100;
        state.CompletedLevels.push_back(level);
    });
    LevelData().JustFinishedLevel = CatalogueLevel(10);
    Router::RouteTo<WorldMapController>();
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("RateAppView"); }, 300));
    EXPECT_FALSE(State()->WasShownRateApp) << "only the prompt's OK sets it";
}

TEST_F(MapFlowTest, BackFromThePortraitLevelNoWalkAndTheSavedCameraOnlyWithTheFocusFlag) {
    ASSERT_TRUE(booted);
    auto& cam = *SharedData::Get<WorldCameraSharedData>();
    for (const bool focus : {false, true}) {
        SCOPED_TRACE(focus ? "with the focus flag" : "without it");
        LevelData().JustFinishedLevel = CatalogueLevel(6);
        LevelData().NeedToAutoFocusCameraOnPlayerPortrait = focus;
        cam.CameraPosition = {1.5f, 2.5f};
        cam.CameraScale = 4.0f;
        cam.RestoreValues = true;
        ASSERT_TRUE(Enter());
        harness.Frames(5);
        EXPECT_FALSE(Shown("StartLevelView")) << "no walk, no popup";
        EXPECT_EQ(PortraitLevel(), "level_6");
        ASSERT_TRUE(LevelData().JustFinishedLevel) << "kept for a later walk";
        EXPECT_EQ(cam.RestoreValues, !focus) << "the saved view is used up only with the flag";
        EXPECT_FALSE(LevelData().NeedToAutoFocusCameraOnPlayerPortrait);
        ASSERT_NE(Camera(), nullptr);
        EXPECT_FALSE(Camera()->Mute());
    }
}

TEST_F(MapFlowTest, EveryListenerIsThereOnceAfterTwoSyncRefreshes) {
    ASSERT_TRUE(booted);
    SyncProgress::OnSuccess.Raise();
    harness.Frames(30);
    SyncProgress::OnSuccess.Raise();
    harness.Frames(30);
    auto* map = Map();
    ASSERT_NE(map, nullptr);
    for (auto* button : {map->FocusCamera(), map->Achievements(), map->Questions(), map->Shop()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->OnClick.Count(), 1u) << button->Owner().Name();
    }
    const auto levels = map->GetOnLevelClickEvents();
    ASSERT_EQ(levels.size(), 20u) << "the markers of the first world; the second is not shown yet";
    for (auto* event : levels) EXPECT_EQ(event->Count(), 1u);
    for (auto* event : map->GetOnChestClickEvents()) EXPECT_EQ(event->Count(), 1u);
}

TEST_F(MapFlowTest, AnUnlockedChestIsGrantedOnceThoughTappedTwiceAndRefreshedMeanwhile) {
    ASSERT_TRUE(booted);
    WonUpTo(20);
    ASSERT_TRUE(Enter());
    const int questions = State()->Questions();
    auto* chest = Find("WorldMapView/Map/Levels/A1/Chest");
    ASSERT_NE(chest, nullptr);
    auto& tap = chest->GetComponent<MapClickableView>()->OnClick();
    tap.Raise("A1");
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("ChestCollectView"); }, 120));
    // A second tap and a sync refresh (which unmutes the camera) while the rewards show.
    tap.Raise("A1");
    SyncProgress::OnSuccess.Raise();
    harness.Frames(20);
    TapMarker("A1", 3);
    harness.Frames(5);
    EXPECT_FALSE(Shown("StartLevelView")) << "marker taps wait for the chest";
    ASSERT_TRUE(Tap("ChestCollectView/Window/Back"));
    harness.Frames(60);
    const auto state = State();
    EXPECT_EQ(state->Questions(), questions + 10) << "granted once";
    EXPECT_EQ(state->GetChestStatus("A1"), GameChestStatus::Empty);
    EXPECT_EQ(std::count(state->OpenChestWorlds.begin(), state->OpenChestWorlds.end(), "A1"), 1);
    EXPECT_FALSE(Shown("ChestCollectView"));

    // Opened already: the locked screen, nothing granted.
    auto* opened = Find("WorldMapView/Map/Levels/A1/Chest");
    ASSERT_NE(opened, nullptr);
    opened->GetComponent<MapClickableView>()->OnClick().Raise("A1");
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("ChestLockedView"); }, 120));
    ASSERT_TRUE(Tap("ChestLockedView/Window/Back"));
    harness.Frames(60);
    EXPECT_EQ(State()->Questions(), questions + 10);
}

TEST_F(MapFlowTest, BackFromAnotherLevelThePortraitWalksThenOpensTheStartPopupUnlessItIsAMission) {
    ASSERT_TRUE(booted);
    // Back from level 5 with level 6 the portrait level: the walk, then level 6's popup.
    LevelData().JustFinishedLevel = CatalogueLevel(5);
    Router::RouteTo<WorldMapController>();
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Camera() != nullptr && Camera()->Mute(); }, 300))
        << "the walk mutes the camera";
    EXPECT_FALSE(Shown("StartLevelView")) << "not before the walk has ended";
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("StartLevelView"); }, 300)) << "after the walk";
    EXPECT_FALSE(Shown("LoadingOverlay"));
    ASSERT_TRUE(LevelData().CurrentLevel);
    EXPECT_EQ(LevelData().CurrentLevel->Id, "level_6");
    EXPECT_FALSE(LevelData().JustFinishedLevel) << "the walk used it up";
    harness.Frames(20);
    ASSERT_TRUE(Tap("StartLevelView/Window/Close"));
    ASSERT_TRUE(harness.Time().RunUntil([&] { return log.Contains(Entered); }, 120));
    EXPECT_FALSE(LevelData().CurrentLevel) << "closed: no level";
    harness.Frames(30);
    EXPECT_FALSE(Shown("StartLevelView"));
    ASSERT_NE(Camera(), nullptr);
    EXPECT_FALSE(Camera()->Mute()) << "the popup's camera scope closed";

    // Back from level 14 with the mission level 15 the portrait level: the walk, no popup.
    WonUpTo(14);
    LevelData().JustFinishedLevel = CatalogueLevel(14);
    ASSERT_TRUE(Enter());
    harness.Frames(10);
    EXPECT_EQ(PortraitLevel(), "level_15");
    EXPECT_FALSE(LevelData().JustFinishedLevel);
    EXPECT_FALSE(Shown("StartLevelView"));
    EXPECT_FALSE(Shown("MissionPopupView"));
    EXPECT_FALSE(Camera()->Mute());
}

TEST_F(MapFlowTest, LeavingTheMapDuringTheWalkOpensNoStartPopup) {
    ASSERT_TRUE(booted);
    LevelData().JustFinishedLevel = CatalogueLevel(5);
    Router::RouteTo<WorldMapController>();
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Camera() != nullptr && Camera()->Mute(); }, 300));
    Router::RouteTo<UniverseSelectController>();
    harness.Advance(4.0);
    EXPECT_EQ(Routed(), "UniverseSelectController");
    EXPECT_FALSE(Shown("StartLevelView"));
    EXPECT_FALSE(LevelData().CurrentLevel) << "no level chosen for a popup";
    // Back on the map, where the fixture ends.
    LevelData().JustFinishedLevel = nullptr;
    ASSERT_TRUE(Enter());
}

TEST_F(MapFlowTest, AReplayAskedByTheLevelEndOpensTheStartPopupOnceAfterTheFirstRefresh) {
    ASSERT_TRUE(booted);
    LevelData().NeedReplay = true;
    LevelData().CurrentLevel = CatalogueLevel(3);
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("StartLevelView"); }, 60));
    EXPECT_FALSE(LevelData().NeedReplay);
    harness.Frames(20);
    ASSERT_TRUE(Shown("StartLevelView/Window/Replay")) << "level 3's popup: a level already won";
    ASSERT_TRUE(Tap("StartLevelView/Window/Close"));
    harness.Frames(30);
    EXPECT_FALSE(Shown("StartLevelView"));
    harness.Advance(2.0);
    EXPECT_FALSE(Shown("StartLevelView")) << "once";
}

TEST_F(MapFlowTest, TheShopButtonIsDimmedAndOpensTheNoticeUntilThePromotionsHaveLoaded) {
    ASSERT_TRUE(booted);
    auto* map = Map();
    ASSERT_NE(map, nullptr);
    struct Case {
        const char* what;
        std::optional<bool> promotions;
        float alpha;
        const char* opens;
        const char* close;
    };
    const Case cases[] = {
        {"no promotions fetch has ended", std::nullopt, 0.5f, "PromosNotLoadedPopupView",
         "PromosNotLoadedPopupView/Card/Ok"},
        {"the fetch failed", false, 0.5f, "PromosNotLoadedPopupView", "PromosNotLoadedPopupView/Card/Ok"},
        {"the promotions are in", true, 1.0f, "ShopPopupView/Window/PageBonuses",
         "ShopPopupView/Window/Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PromosCheckController::LastResult = c.promotions;
        harness.Frames(2);
        EXPECT_FLOAT_EQ(map->ShopCanvasGroup()->Alpha(), c.alpha);
        ASSERT_TRUE(Tap("WorldMapView/Canvas/Buttons/Shop"));
        ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown(c.opens); }, 120));
        EXPECT_TRUE(Camera()->Mute()) << "the map takes no taps under the popup";
        harness.Frames(20);
        ASSERT_TRUE(Tap(c.close));
        harness.Frames(60);
        EXPECT_FALSE(Camera()->Mute()) << "the popup's camera scope closed";
    }
    // The questions button opens the shop on its questions page, whatever the promotions.
    PromosCheckController::LastResult.reset();
    ASSERT_TRUE(Tap("WorldMapView/Canvas/Buttons/Questions"));
    ASSERT_TRUE(harness.Time().RunUntil([&] { return Shown("ShopPopupView/Window/PageQuestions"); }, 120));
    EXPECT_FALSE(Shown("ShopPopupView/Window/PageBonuses"));
}

// Level 7 is a step-2 level: its first play needs and takes 5 questions at the start.
TEST_F(MapFlowTest, TooFewQuestionsHandOverToTheirPopupWhichRetriesAfterABuyOrLeavesNoLevel) {
    ASSERT_TRUE(booted);
    struct Case {
        const char* what;
        int bought;
        const char* button;
        std::string_view screen;
        int questionsAfter;
    };
    const Case cases[] = {
        {"given up", 0, "NotEnoughQuestionsPopupView/Cancel", "WorldMapController", 4},
        {"ten bought, then continue", 10, "NotEnoughQuestionsPopupView/Continue", "LevelController",
         4 + 10 - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WonUpTo(6);
        Modify([](GameState& state) { state.SetQuestions(4); });
        ASSERT_TRUE(OpenStartPopup("A1", 7));
        ASSERT_TRUE(TapPlay());
        ASSERT_TRUE(
            harness.Time().RunUntil([&] { return Shown("NotEnoughQuestionsPopupView/Cancel"); }, 120));
        EXPECT_FALSE(Shown("NotEnoughQuestionsPopupView/Continue")) << "one question short";
        EXPECT_EQ(State()->Questions(), 4) << "nothing taken before the popup";
        if (c.bought > 0) {
            const int bought = c.bought;
            Modify([bought](GameState& state) { state.SetQuestions(state.Questions() + bought); });
        }
        harness.Frames(20);
        ASSERT_TRUE(Tap(c.button));
        ASSERT_TRUE(harness.Time().RunUntil([&] { return !Shown("NotEnoughQuestionsPopupView"); }, 120));
        harness.Frames(10);
        EXPECT_EQ(Routed(), c.screen);
        EXPECT_EQ(State()->Questions(), c.questionsAfter);
        if (c.screen == "WorldMapController") {
            EXPECT_FALSE(LevelData().CurrentLevel);
        }
    }
    // Back on the map, where the fixture ends.
    ASSERT_TRUE(Enter());
}

TEST_F(MapFlowTest, AConfirmedHomeWhileTheStartPopupHidesWinsOverTheStartThenAndAtTheNextOpening) {
    ASSERT_TRUE(booted);
    WonUpTo(6);
    const int questions = State()->Questions();
    ASSERT_TRUE(OpenStartPopup("A1", 7));
    ASSERT_TRUE(TapPlay());
    harness.Frames(1);
    SharedData::Get<SettingsModule>()->CancelScreen();
    harness.Frames(60);
    EXPECT_FALSE(Shown("StartLevelView"));
    EXPECT_EQ(State()->Questions(), questions) << "nothing charged";
    EXPECT_EQ(Routed(), "WorldMapController") << "nothing routed into the level";

    // The start left behind is not played at the next opening: the popup waits for the player.
    ASSERT_TRUE(OpenStartPopup("A1", 3));
    harness.Frames(30);
    EXPECT_TRUE(Shown("StartLevelView"));
    EXPECT_EQ(State()->Questions(), questions);
    EXPECT_EQ(Routed(), "WorldMapController");
    ASSERT_TRUE(Tap("StartLevelView/Window/Close"));
    harness.Frames(30);
}

// The level-start popup's social buttons run the real flows over the desktop stand-ins: the
// sign-in with its sync result (no backend: the failure), then a friend asked for a replay,
// offered on step-1 levels played before only, which starts the level for free.
TEST_F(MapFlowTest, TheLevelStartPopupSignsInThenAFriendGivesAFreeReplay) {
    ASSERT_TRUE(booted);
    TapMarker("A1", 3);
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return Shown("StartLevelView/Window/Disconnected/Connect"); }, 120));
    EXPECT_FALSE(Shown("StartLevelView/Window/Connected"));
    harness.Frames(30);
    ASSERT_TRUE(Tap("StartLevelView/Window/Disconnected/Connect"));
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return Shown("SyncResultPopupView/Window/Failure/Continue"); }, 600));
    harness.Frames(30);
    ASSERT_TRUE(Tap("SyncResultPopupView/Window/Failure/Continue"));
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return Shown("StartLevelView/Window/Connected/CallFriend"); }, 300))
        << "the popup waits again, signed in";
    EXPECT_FALSE(Shown("StartLevelView/Window/Disconnected"));
    EXPECT_FALSE(Shown("LoadingOverlay"));

    // Signed in, a friend is asked only for the replay of a step-1 level.
    harness.Frames(30);
    ASSERT_TRUE(Tap("StartLevelView/Window/Close"));
    harness.Frames(30);
    const std::pair<int, bool> friendOffered[] = {{5, false}, {6, false}, {3, true}};
    for (const auto& [number, offered] : friendOffered) {
        SCOPED_TRACE("level " + std::to_string(number));
        ASSERT_TRUE(OpenStartPopup("A1", number));
        EXPECT_TRUE(Shown("StartLevelView/Window/Connected"));
        EXPECT_FALSE(Shown("StartLevelView/Window/Disconnected")) << "no sign-in once signed in";
        EXPECT_EQ(Shown("StartLevelView/Window/Connected/CallFriend"), offered);
        if (!offered) {
            ASSERT_TRUE(Tap("StartLevelView/Window/Close"));
            harness.Frames(30);
        }
    }

    ASSERT_TRUE(Tap("StartLevelView/Window/Connected/CallFriend"));
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return log.Contains("TryStartLevel</b> isFreeStart=true"); }, 300))
        << "the invitation sent, the replay is free";
}

}  // namespace
}  // namespace Vexo
