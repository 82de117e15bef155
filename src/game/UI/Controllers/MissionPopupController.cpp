/*
 * Drives the popup of the current mission. A run first checks the saved state and stops if the
 * mission needs no popup; otherwise each pass of the loop refreshes the view, waits for one button
 * and acts on it. A declined purchase or a video leads to another pass, while a purchase, play or
 * close ends the run. The current level in the shared data ties the steps together: close clears
 * it, play leaves it set for the mission that follows.
 */
#include "game/UI/Controllers/MissionPopupController.h"

#include "engine/async/Scheduler.h"
#include "engine/time/DateTime.h"
#include "game/Debug.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Missions/MissionController.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Controllers/MissionBuyPopupController.h"
#include "game/UI/Controllers/MissionPurchase.h"
#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/MissionPopupView.h"

namespace Vexo {

Task<bool> MissionPopupController::PreventRun(std::shared_ptr<LevelSharedData> levelData,
                                              std::shared_ptr<IGameStateProvider> stateProvider) {
    auto load = stateProvider->LoadStateAsync();
    const auto state = co_await load;
    const auto& level = levelData->CurrentLevel;
    // Only a status above HalfComplete counts as finished, so a half complete mission still gets
    // its popup. The null test comes first because the status lookup needs the level's id.
    if (!level || state->GetLevelStatus(level->Id) > GameLevelStatus::HalfComplete) {
        levelData->ResetLevel();
        co_return true;
    }
    co_return false;
}

Task<void> MissionPopupController::ResetWaitAsync(std::string levelId) {
    Debug::Log("Watch video! Reset LastTimePlayed for mission [" + levelId + "]");
    // The id is captured by value, since this function returns the task without awaiting it and
    // its parameter is gone by the time the task may run.
    return Services::GetService<IGameStateProvider>()->ModifyStateAsync([levelId](GameState& state) {
        // The earliest possible date makes the last play lie far in the past, which ends the wait.
        // A level without a saved entry is left alone.
        if (const auto entry = state.GetLevel(levelId)) entry->LastTimePlayed = Engine::DateTime::MinValue();
    });
}

Task<bool> MissionPopupController::WatchVideoAsync(CancellationToken token) {
    auto video = RewardedVideoController::StartAsync(AdScenarioType::scenarioMission, std::move(token));
    const bool watched = co_await video;
    // Read after the video and kept as a copy, so the id used below stays valid while the reset is
    // awaited.
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    if (watched && level) {
        auto reset = ResetWaitAsync(level->Id);
        co_await reset;
    }
    co_return watched;
}

Task<void> MissionPopupController::RunAsync(CancellationToken token) {
    SetResult(false);
    const auto levelData = SharedData::Get<LevelSharedData>();
    auto prevent = PreventRun(levelData, Services::GetService<IGameStateProvider>());
    if (co_await prevent) co_return;
    auto run =
        PopupWaits::WithView<MissionPopupView>([this, levelData, token](Engine::Ref<MissionPopupView> view) {
            return Loop(view, levelData, token);
        });
    co_await run;
}

Task<void> MissionPopupController::Loop(Engine::Ref<MissionPopupView> view,
                                        std::shared_ptr<LevelSharedData> levelData, CancellationToken token) {
    enum { Buy = 0, Play, Video, Close };
    while (!token.IsCancellationRequested()) {
        MissionPopupView* shown = view.Get();
        if (shown == nullptr) co_return;
        auto refresh = shown->UpdateView();
        co_await refresh;
        // Looked up again because the view may have been destroyed during the refresh.
        shown = view.Get();
        if (shown == nullptr) co_return;
        // One source per pass, linked to the run's token: it covers the panel switcher and the
        // four button waits.
        CancellationSource pass(token);
        Async::Forget(shown->LaunchPanelSwitcher(pass.Token()), TypeName);
        auto choice = PopupWaits::FirstOf({[shown](CancellationToken t) { return shown->OnBuy(t); },
                                           [shown](CancellationToken t) { return shown->OnPlay(t); },
                                           [shown](CancellationToken t) { return shown->OnWatchVideoAd(t); },
                                           [shown](CancellationToken t) { return shown->OnClose(t); }},
                                          pass.Token());
        const int winner = co_await choice;
        // Stops the switcher and the losing waits before another popup opens or the next pass
        // starts its own set.
        pass.Cancel();
        if (winner == Buy) {
            auto buy = MissionBuyPopupController::StartAsync(token);
            // Not bought: the next pass refreshes the view and waits again.
            if (!co_await buy) continue;
            SetResult(true);
            MissionPurchase::RouteAfterPurchase();
            co_return;
        }
        if (winner == Play) {
            Router::RouteTo<MissionController>();
            co_return;
        }
        if (winner == Video) {
            auto video = WatchVideoAsync(token);
            // Whether it was watched to the end does not matter here, as the next pass refreshes
            // the view from the state either way.
            co_await video;
            continue;
        }
        // Reached by close and by any winner other than the three above; the mission is no longer
        // the current level afterwards.
        levelData->ResetLevel();
        co_return;
    }
}

}  // namespace Vexo
