/*
 * Offers extra time in return for a video and results in true only when the video reports it as
 * earned. The player's choice is a race between the cancel and watch buttons, and the view is
 * disposed on each way out once it has been spawned.
 */
#include "game/Gameplay/Step2/Step2TimeoutController.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IStep2TimeoutView.h"

namespace Vexo {

Task<void> Step2TimeoutController::RunAsync(CancellationToken token) {
    SetResult(false);
    const auto spawn = SpawnViewAsync<IStep2TimeoutView>();
    ViewHandle<IStep2TimeoutView> view = co_await spawn;
    if (!view) throw std::runtime_error("[Step2TimeoutController] the offer's view is missing");

    std::exception_ptr failure;
    try {
        // When the run was left while the view was loading, the offer is skipped and the result
        // stays false.
        if (!token.IsCancellationRequested()) {
            view->SetTextState(true);
            view->UpdateView();
            CancellationSource choice(token);
            const auto cancel = view->OnCancelAsync(choice.Token());
            const auto watch = view->OnWatchVideoAsync(choice.Token());
            const auto race = Async::WhenAny({cancel, watch});
            co_await race.Done();
            choice.Cancel();
            choice.Release();
            const int chosen = race.Result();
            if (!view) throw std::runtime_error("[Step2TimeoutController] the offer's view is gone");
            view->UpdateView();
            // Index 1 is the watch task; cancelling the offer is index 0 and leaves the result
            // false.
            if (chosen == 1) {
                const auto video =
                    RewardedVideoController::StartAsync(AdScenarioType::scenarioTimeoutStep2, token);
                const bool earned = co_await video;
                // Stored before the closing screen, so leaving there does not lose the extra time
                // already earned.
                SetResult(earned);
                // The view may have gone while the video played, so the handle is tested again.
                if (earned && view) {
                    view->SetTextState(false);
                    const auto thanks = view->OnContinueAsync(token);
                    co_await thanks;
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
