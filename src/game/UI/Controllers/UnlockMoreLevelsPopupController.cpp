/*
 * Keeps the mission popup's view open until the player buys, plays or closes, or the token is
 * cancelled. RunAsync sets the default result first and runs Loop on the view. Loop refreshes the
 * view, waits for one button, then starts the purchase or ends.
 */
#include "game/UI/Controllers/UnlockMoreLevelsPopupController.h"

#include "game/UI/Controllers/MissionBuyPopupController.h"
#include "game/UI/Controllers/MissionVictoryPopupController.h"
#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/MissionPopupView.h"

namespace Vexo {

Task<void> UnlockMoreLevelsPopupController::RunAsync(CancellationToken token) {
    SetResult({});
    auto run = PopupWaits::WithView<MissionPopupView>(
        [this, token](Engine::Ref<MissionPopupView> view) { return Loop(view, token); });
    co_await run;
}

Task<void> UnlockMoreLevelsPopupController::Loop(Engine::Ref<MissionPopupView> view,
                                                 CancellationToken token) {
    // The values follow the order of the waits passed to FirstOf, because winner is compared with
    // them.
    enum { Buy = 0, Play, Close };
    while (!token.IsCancellationRequested()) {
        MissionPopupView* shown = view.Get();
        if (shown == nullptr) co_return;
        auto refresh = shown->UpdateView();
        co_await refresh;
        // The view can go during the refresh, so the pointer is fetched again before the button
        // waits capture it.
        shown = view.Get();
        if (shown == nullptr) co_return;
        auto choice = PopupWaits::FirstOf({[shown](CancellationToken t) { return shown->OnBuy(t); },
                                           [shown](CancellationToken t) { return shown->OnPlay(t); },
                                           [shown](CancellationToken t) { return shown->OnClose(t); }},
                                          token);
        const int winner = co_await choice;
        if (winner == Buy) {
            auto buy = MissionBuyPopupController::StartAsync(token);
            // An unfinished purchase goes round the loop and refreshes the view.
            if (!co_await buy) continue;
            auto victory = MissionVictoryPopupController::StartAsync(token);
            co_await victory;
            co_return;
        }
        if (winner == Play) SetResult({true});
        co_return;
    }
}

}  // namespace Vexo
