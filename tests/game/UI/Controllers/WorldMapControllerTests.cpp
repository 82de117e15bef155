#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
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
            Tap("ChestExplainView/Window/Back");
            booted = harness.Time().RunUntil([&] { return log.Contains(Entered); }, 300);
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
    void TapMarker(const std::string& world, int number) {
        auto* marker = Marker(world, number);
        ASSERT_NE(marker, nullptr);
        marker->GetComponent<MapClickableView>()->OnClick().Raise("level_" + std::to_string(number));
    }

    Testing::TempFolder folder{true};
    LogCapture log;
    Testing::SceneHarness harness;
    bool booted = false;
};

TEST_F(MapFlowTest, TheFirstEntryChoosesTheUniverseOfTheFurthestLevelAndTheChestExplanationComesOnce) {
    ASSERT_TRUE(booted);
    EXPECT_TRUE(State()->WasShownChestExplanation) << "saved before the explanation showed";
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
    std::initializer_list<std::pair<int, int>> allWon = {
        {1, 100},  {2, 100},  {3, 100},  {4, 100},  {5, 100},  {6, 100},  {7, 100},
        {8, 100},  {9, 100},  {10, 100}, {11, 100}, {12, 100}, {13, 100}, {14, 100},
        {15, 100}, {16, 100}, {17, 100}, {18, 100}, {19, 100}, {20, 100}};
    Played(allWon);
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

// The level-start popup's social buttons run the real flows over the desktop stand-ins: the
// sign-in with its sync result (no backend: the failure), then a friend asked for a replay,
// which starts the level for free.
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

    harness.Frames(30);
    ASSERT_TRUE(Tap("StartLevelView/Window/Connected/CallFriend"));
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return log.Contains("TryStartLevel</b> isFreeStart=true"); }, 300))
        << "the invitation sent, the replay is free";
}

}  // namespace
}  // namespace Vexo
