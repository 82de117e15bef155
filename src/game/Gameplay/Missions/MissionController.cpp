/*
 * Plays one step of a mission per visit and returns to a map screen. It loads the save, takes the
 * grid at the saved step, runs the step-2 game on it, and stores the step reached before it looks
 * at cancellation, so a visit left early is recorded too. It then disposes the views, routes, and
 * sets the flags in the shared records that the next map visit reads.
 */
#include "game/Gameplay/Missions/MissionController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/FadeToWhiteController.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Gameplay/MapScreens.h"
#include "game/Gameplay/Step2/GameplayControllerStep2.h"
#include "game/JSON/IJsonService.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Models/Universe.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/Notifications/LocalNotifications.h"

namespace Vexo {
namespace {

// The last level of the universe in map order: the last level of its last world with levels.
bool IsLastOfUniverse(const Universe* universe, const Level& level) {
    if (universe == nullptr) return false;
    // Each world with levels overwrites the one before, so the last one stands: for worlds of 3, 2
    // and 0 levels it is the second level of the second world. With no levels at all the answer is
    // false.
    const Level* last = nullptr;
    for (const auto& world : universe->Worlds())
        if (world && !world->Levels.empty() && world->Levels.back()) last = world->Levels.back().get();
    return last != nullptr && last->Id == level.Id;
}

}  // namespace

Task<void> MissionController::RunAsync(CancellationToken token) {
    const auto levelData = SharedData::Get<LevelSharedData>();
    const auto json = Services::GetService<IJsonService>();
    const auto stateProvider = Services::GetService<IGameStateProvider>();
    const auto load = stateProvider->LoadStateAsync();
    const auto save = co_await load;
    const auto analytics = Services::GetService<IAnalyticsSystem>();
    const auto level = levelData->CurrentLevel;
    if (!level) throw std::runtime_error("[MissionController] no mission to play");

    const auto saved = save->GetLevel(level->Id);
    // A mission without a saved record starts at step 0.
    levelData->MissionStep = saved ? saved->MissionStep() : 0;
    const auto grids = level->GetGrids();
    std::string gridsText;
    for (const auto& grid : grids) {
        if (!gridsText.empty()) gridsText += ",";
        gridsText += grid ? json->Serialize(*grid, true) : std::string("null");
    }
    Debug::Log(fmt::format("[{0}] step={1} grids={2}", TypeName, levelData->MissionStep, gridsText));

    // A mission short of its grids, or a saved step past them, cannot be played: back to the map
    // as for a level of an unknown type, rather than reading past the list.
    const int step = levelData->MissionStep;
    // The sign is tested before the casts, as a negative step would turn into a huge index. With 3
    // grids the playable steps are 0 to 2, so a saved step of 3 is refused.
    if (grids.size() < static_cast<std::size_t>(StepCount) || step < 0 ||
        static_cast<std::size_t>(step) >= grids.size() || !grids[static_cast<std::size_t>(step)]) {
        Debug::LogError(fmt::format("[{0}] Level type '{1}' is not supported", TypeName, level->Type));
        levelData->ResetLevel();
        MapScreens::RouteToWorldMap();
        co_return;
    }
    const auto grid = grids[static_cast<std::size_t>(step)];

    bool anySpecial = false;
    // Called before the game starts, as it installs the step states, and before CurrentGrid is
    // set, so the grid chosen above is the one in play. It may change the shared level, but
    // `level` still holds the one read earlier.
    Services::GetService<IGameplayStatesService>()->ResolveSpecialGameplayStates(*save, level->LevelNum(),
                                                                                 anySpecial);
    levelData->CurrentGrid = grid;
    levelData->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(grid);

    const auto game = GameplayControllerStep2::StartAsync(token);
    const bool won = co_await game;
    levelData->ResetScore();

    if (won) {
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] Victory! Mission[{1}] on step {2}", TypeName, level->Id, step));
        // A win moves on by one, so winning step 0 saves 1; a loss keeps the step, and the next
        // visit plays the same grid again.
        levelData->MissionStep = step + 1;
    } else if (Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{0}] Defeat! Mission[{1}] on step {2}", TypeName, level->Id, step));
    }
    const int missionStep = levelData->MissionStep;
    SharedData::Get<GameplayEvents>()->OnAchievementProgress.Raise(AchievementType::partie);
    AnalyticsEvents::SendCompleteLevelEvent(*analytics, level->LevelNum(), missionStep);

    // Changes the state object loaded at the start of the visit; SaveStateAsync then stores that
    // same object.
    save->CompleteMission(level->Id, missionStep);
    if (Debug::isDebugBuild)
        Debug::Log(fmt::format("Completed mission {0} next step={1}\nState:{2}", level->Id, missionStep,
                               json->Serialize(*save, true, true)));
    const auto store = stateProvider->SaveStateAsync(save);
    co_await store;
    // Never on the screen's token: the route below cancels it at once, and the visit's progress
    // would never reach the backend.
    Async::Forget(Backend::SyncProgressAsync(), TypeName);

    if (token.IsCancellationRequested()) {
        if (auto dispose = std::exchange(levelData->DisposeGameViews, nullptr)) dispose();
        levelData->NeedToAutoFocusCameraOnPlayerPortrait = true;
        co_return;
    }

    // Not awaited, so the fade is already started when the views are disposed and the route
    // follows without waiting for it.
    Async::Forget(FadeToWhiteController::StartAsync(0.25f), TypeName);
    if (auto dispose = std::exchange(levelData->DisposeGameViews, nullptr)) dispose();
    const bool isLast = IsLastOfUniverse(levelData->CurrentUniverse.get(), *level);
    // Winning the last step brings missionStep up to StepCount: with a count of 3, winning step 2
    // gives 3. A loss doesn't complete a mission.
    const bool missionComplete = won && missionStep >= StepCount;
    if (missionComplete && isLast) {
        levelData->NeedToAutoFocusCameraOnPlayerPortrait = true;
        MapScreens::RouteToUniverseSelect();
    } else {
        MapScreens::RouteToWorldMap();
    }

    // Read by the next map visit: the route lets this code run before that screen starts.
    auto popups = SharedData::Get<WorldPopupSharedData>();
    // A loss just focuses the portrait. A completed mission shows its victory and, unless it is
    // the universe's last, is marked as just finished without the portrait flag. A win midway
    // schedules the notification and shows the mission end.
    if (!won) {
        levelData->NeedToAutoFocusCameraOnPlayerPortrait = true;
    } else if (missionComplete) {
        if (Debug::isDebugBuild) Debug::Log("Mission Victory!");
        if (!isLast) levelData->JustFinishedLevel = level;
        popups->ShowMissionVictory = true;
    } else {
        LocalNotifications::ScheduleMissionNotification();
        levelData->NeedToAutoFocusCameraOnPlayerPortrait = true;
        popups->ShowMissionEnd = true;
    }
}

}  // namespace Vexo
