#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Framework/Controller/IController.h"
#include "game/Framework/TaskRunner.h"

namespace Vexo {

class IAnalyticsSystem;
class IGameStateProvider;
struct GameplayEvents;
struct LevelSharedData;

// The routed screen of a step-1 or step-2 level: puts the level's grid in play, runs the step
// controller, computes the result, saves it, reports analytics and achievements, and shows the
// level-end popup, which routes away. A fresh one for every route, with its own step queue:
// Main, then PlayStep1 or PlayStep2, then ShowLevelEnd. A level that cannot be played (no
// grid, a grid that cannot be put in play, another type) goes back to the map with the level
// cleared.
class LevelController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "LevelController";

    LevelController();

    Task<void> RunAsync(CancellationToken token) override;

    // --- the queue's steps, each given its step token ---
    Task<void> Main(CancellationToken token);
    Task<void> PlayStep1(CancellationToken token);
    Task<void> PlayStep2(CancellationToken token);
    Task<void> ShowLevelEnd(CancellationToken token);
    // Saves the result (one load-modify-save) and launches the progress sync. Never queued:
    // awaited with an empty token, so neither the save nor the sync is ever cancelled.
    Task<void> SaveProgress(CancellationToken token);

    // 100 − round-half-even(locked × 100 / words), in single precision: 1 of 8 locked gives 88.
    static int Step1Percent(int lockedWords, int words);

    std::string ToString() const { return std::string(TypeName); }

private:
    TaskRunner::Step StepOf(Task<void> (LevelController::*method)(CancellationToken), std::string name);
    void DisposeGameViews();
    void ReportProgress(bool vexoToo);

    std::shared_ptr<LevelSharedData> levelData_;
    std::shared_ptr<GameplayEvents> achievements_;
    std::shared_ptr<IGameStateProvider> gameStateProvider_;
    std::shared_ptr<IAnalyticsSystem> analytics_;
    TaskRunner runner_;
};

}  // namespace Vexo
