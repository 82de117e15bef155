/*
 * Shows the mission start popup until the player plays or closes it; each pass refreshes the view
 * and waits for one choice, and the video leads to another pass.
 */
#include "game/UI/Controllers/StartMissionPopupController.h"

#include "game/Debug.h"
#include "game/UI/Controllers/MissionPopupController.h"
#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/StartMissionPopupView.h"

namespace Vexo {

Task<void> StartMissionPopupController::RunAsync(CancellationToken token) {
    // The default stands for close, cancellation and a lost view; only Play replaces it.
    SetResult({});
    auto run = PopupWaits::WithView<StartMissionPopupView>(
        [this, token](Engine::Ref<StartMissionPopupView> view) { return Loop(view, token); });
    co_await run;
}

Task<void> StartMissionPopupController::Loop(Engine::Ref<StartMissionPopupView> view,
                                             CancellationToken token) {
    // Matches the order of the waits given to FirstOf.
    enum { Play = 0, Video, Close };
    while (!token.IsCancellationRequested()) {
        StartMissionPopupView* shown = view.Get();
        if (shown == nullptr) co_return;
        auto refresh = shown->UpdateView();
        co_await refresh;
        // The view may go away during the refresh, so the pointer is fetched again before the
        // waits capture it.
        shown = view.Get();
        if (shown == nullptr) co_return;
        auto choice = PopupWaits::FirstOf({[shown](CancellationToken t) { return shown->OnPlay(t); },
                                           [shown](CancellationToken t) { return shown->OnWatchVideoAd(t); },
                                           [shown](CancellationToken t) { return shown->OnClose(t); }},
                                          token);
        const int winner = co_await choice;
        if (winner == Play) {
            Debug::Log("Play!");
            SetResult({true});
            co_return;
        }
        if (winner == Close) {
            Debug::Log("Close!");
            co_return;
        }
        // Video alone gets this far; the next pass updates the view again before offering the
        // choices.
        auto video = MissionPopupController::WatchVideoAsync(token);
        co_await video;
    }
}

}  // namespace Vexo
