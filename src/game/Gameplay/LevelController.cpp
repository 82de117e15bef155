/*
 * Plays one step-1 or step-2 level from grid to level-end popup as a queue of steps. RunAsync
 * queues Main, which puts the first grid in play and replaces itself with the matching play step
 * and the level end. The steps pass nothing to each other directly: score, percent, flags and
 * grids travel in the shared level record, so they must be set there before SaveProgress reads
 * them. A step changes the course by replacing or stopping the queue.
 */
#include "game/Gameplay/LevelController.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/MapScreens.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Step2/GameplayControllerStep2.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Gameplay/Tutorial/IStep2State.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/JSON/IJsonService.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {

LevelController::LevelController()
    : levelData_(SharedData::Get<LevelSharedData>()),
      achievements_(SharedData::Get<GameplayEvents>()),
      gameStateProvider_(Services::GetService<IGameStateProvider>()),
      analytics_(Services::GetService<IAnalyticsSystem>()) {}

// The step is bound to `this`, so it must not run after the controller is gone; runner_ is a
// member for the same lifetime.
TaskRunner::Step LevelController::StepOf(Task<void> (LevelController::*method)(CancellationToken),
                                         std::string name) {
    return TaskRunner::Step::Of(this, method, std::move(name));
}

// An empty grid gives 0 and avoids a division by zero. With 3 of 8 locked, 37.5 rounds to the even
// 38 and the result is 62; with 1 of 3, 33.3 rounds to 33 and gives 67.
int LevelController::Step1Percent(int lockedWords, int words) {
    if (words <= 0) return 0;
    const float locked = static_cast<float>(lockedWords) * 100.0f / static_cast<float>(words);
    return 100 - static_cast<int>(std::nearbyint(locked));
}

// The slot is emptied before the call, so the several ways out that come here can't dispose the
// same views twice.
void LevelController::DisposeGameViews() {
    if (auto dispose = std::exchange(levelData_->DisposeGameViews, nullptr)) dispose();
}

void LevelController::ReportProgress(bool vexoToo) {
    achievements_->OnAchievementProgress.Raise(AchievementType::partie);
    if (vexoToo) achievements_->OnAchievementProgress.Raise(AchievementType::vexo);
}

// Resets the score before any step runs, then drives the queue to its end. The portrait flag is
// set after a cancelled run whether the queue threw or ended quietly.
Task<void> LevelController::RunAsync(CancellationToken token) {
    levelData_->ResetScore();
    runner_.Replace(StepOf(&LevelController::Main, "Main"));
    try {
        const auto steps = runner_.ExcecuteAsync(token);
        co_await steps;
    } catch (const OperationCanceled&) {
        // Leaving the level is no error; any other cancellation is.
        if (!token.IsCancellationRequested()) throw;
    }
    if (token.IsCancellationRequested()) levelData_->NeedToAutoFocusCameraOnPlayerPortrait = true;
}

Task<void> LevelController::Main(CancellationToken) {
    const auto level = levelData_->CurrentLevel;
    const auto grids = level ? level->GetGrids() : std::vector<std::shared_ptr<Grid>>{};
    levelData_->CurrentGrid = grids.empty() ? nullptr : grids.front();
    // Cleared first, so that a grid that fails below doesn't leave the previous level's runtime
    // grid in play.
    levelData_->CurrentRuntimeGrid = nullptr;
    if (levelData_->CurrentGrid) {
        try {
            // The constructor refuses a bad grid with invalid_argument. That is logged and leaves
            // the pointer null, which sends the level to the refusal branch below; other
            // exceptions go through.
            levelData_->CurrentRuntimeGrid = std::make_shared<RuntimeGrid>(levelData_->CurrentGrid);
        } catch (const std::invalid_argument& error) {
            Debug::LogError(fmt::format("[{0}] {1}", TypeName, error.what()));
        }
    }

    const LevelType type = level ? level->GetLevelType() : LevelType::Unknown;
    // A level without a grid that can be put in play is refused like a level of another type.
    if (levelData_->CurrentRuntimeGrid && type == LevelType::Step1) {
        runner_.Replace(StepOf(&LevelController::PlayStep1, "PlayStep1"))
            .Add(StepOf(&LevelController::ShowLevelEnd, "ShowLevelEnd"));
    } else if (levelData_->CurrentRuntimeGrid && type == LevelType::Step2) {
        runner_.Replace(StepOf(&LevelController::PlayStep2, "PlayStep2"))
            .Add(StepOf(&LevelController::ShowLevelEnd, "ShowLevelEnd"));
    } else {
        Debug::LogError(
            fmt::format("[{0}] Level type '{1}' is not supported", TypeName, Vexo::ToString(type)));
        levelData_->ResetLevel();
        MapScreens::RouteToWorldMap();
        runner_.Stop();
    }
    // With no co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

Task<void> LevelController::PlayStep1(CancellationToken token) {
    const auto level = levelData_->CurrentLevel;
    const auto game = GameplayControllerStep1::StartAsync(token);
    const std::optional<bool> result = co_await game;
    // No value means the game gave neither a win nor a loss, so nothing is reported or saved here.
    if (!result) co_return;

    const auto state = levelData_->Step1State;
    if (state && !std::dynamic_pointer_cast<Step1NormalState>(state))
        AnalyticsEvents::SendTutorialEvent(*analytics_, *result, level->Id, state->ToString());

    // A loss reports progress and goes to the level end without a save or a level-complete event.
    if (!*result) {
        ReportProgress(false);
        runner_.Replace(StepOf(&LevelController::ShowLevelEnd, "ShowLevelEnd"));
        co_return;
    }
    AnalyticsEvents::SendCompleteLevelEvent(*analytics_, level->LevelNum(), levelData_->Score);
    if (state && state->IsLevelEndDuringEnterWord()) {
        // Its victory has saved the level and shown the level-end popup already. When that
        // popup has routed away (this step's token is cancelled), a second save and route would
        // open a map that lives one frame and eats the flags meant for the next one.
        levelData_->NeedToAutoFocusCameraOnPlayerPortrait = true;
        DisposeGameViews();
        if (!token.IsCancellationRequested()) {
            const auto save = SaveProgress({});
            co_await save;
            MapScreens::RouteToWorldMap();
        }
        runner_.Stop();
        co_return;
    }
    ReportProgress(levelData_->Vexo);
    const auto& runtime = *levelData_->CurrentRuntimeGrid;
    // Set before SaveProgress, which reads it from the shared record. With 2 of 8 words still
    // locked, 25 is taken from 100 and 75 is saved.
    levelData_->Percent =
        Step1Percent(runtime.LockedWordsCount(), static_cast<int>(levelData_->CurrentGrid->Words().size()));
    const auto save = SaveProgress({});
    co_await save;
}

Task<void> LevelController::PlayStep2(CancellationToken token) {
    const auto level = levelData_->CurrentLevel;
    const auto game = GameplayControllerStep2::StartAsync(token);
    const bool won = co_await game;
    // Leaving the level skips analytics and achievements and stops the queue, so the level end
    // doesn't follow, but control still falls through to the save below.
    if (token.IsCancellationRequested()) {
        DisposeGameViews();
        runner_.Stop();
    } else {
        const auto state = levelData_->Step2State;
        if (state && !std::dynamic_pointer_cast<Step2NormalState>(state))
            AnalyticsEvents::SendTutorialEvent(*analytics_, won, level->Id, state->ToString());
        ReportProgress(false);
        AnalyticsEvents::SendCompleteLevelEvent(*analytics_, level->LevelNum(), levelData_->Score);
        if (won) {
            levelData_->Percent = 100;
            levelData_->Vexo = true;
        }
    }
    // A level left before its end is saved too: the score so far, percent 0.
    const auto save = SaveProgress({});
    co_await save;
}

// The views are kept until the popup has finished, so the level stays in place behind it. A step
// cancelled before it starts shows no popup and just drops them.
Task<void> LevelController::ShowLevelEnd(CancellationToken token) {
    Debug::Log("Show level end");
    levelData_->NeedToAutoFocusCameraOnPlayerPortrait = true;
    if (token.IsCancellationRequested()) {
        Debug::Log("Show level end canceled");
        DisposeGameViews();
        co_return;
    }
    const auto popup = LevelEndPopUp::StartAsync(token);
    co_await popup;
    DisposeGameViews();
}

Task<void> LevelController::SaveProgress(CancellationToken token) {
    const auto level = levelData_->CurrentLevel;
    if (!level) co_return;
    const auto levelData = levelData_;
    const auto json = Services::GetService<IJsonService>();
    std::function<void(GameState&)> complete = [levelData, level, json](GameState& state) {
        // The old record is looked up before CompleteLevel writes the new result. With no record
        // or a best of 0 the level is marked as just finished; with an earlier best of 60 it is
        // not.
        const auto saved = state.GetLevel(level->Id);
        if (!saved || saved->BestPercent == 0) levelData->JustFinishedLevel = level;
        state.CompleteLevel(level->Id, levelData->Score, levelData->Percent, levelData->Vexo);
        if (Debug::isDebugBuild)
            Debug::Log("Completed level " + level->Id + "\nState:" + json->Serialize(state, true, true));
    };
    const auto modify = gameStateProvider_->ModifyStateAsync(std::move(complete));
    co_await modify;
    // Started after the save has completed, so the sync doesn't run ahead of it, and not awaited,
    // so the step doesn't wait for the network.
    Async::Forget(Backend::SyncProgressAsync({}, token), TypeName);
}

}  // namespace Vexo
