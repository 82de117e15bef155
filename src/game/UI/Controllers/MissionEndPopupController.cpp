/*
 * Runs the popup between two mission steps: a loop waits for buy, close or continue while a store
 * refresh runs beside it. Close ends the run, a completed purchase routes to another screen, and
 * continue only sets a shared flag. That flag is read once the view's run is over, so the mission
 * popup opens after this one has finished with its view.
 */
#include "game/UI/Controllers/MissionEndPopupController.h"

#include "engine/async/Scheduler.h"
#include "game/UI/Controllers/MissionBuyPopupController.h"
#include "game/UI/Controllers/MissionPopupController.h"
#include "game/UI/Controllers/MissionPurchase.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/MissionEndView.h"

namespace Vexo {

Task<void> MissionEndPopupController::UpdateViewAsync(Engine::Ref<MissionEndView> view,
                                                      CancellationToken token) {
    return MissionPurchase::RefreshStoreAsync(view, std::move(token), [] { Stop(); });
}

Task<void> MissionEndPopupController::RunAsync(CancellationToken token) {
    // Shared with Loop, which holds its own pointer to it: Loop writes the flag, and RunAsync
    // reads it after the await.
    auto continueToMissionPopup = std::make_shared<bool>(false);
    auto run = PopupWaits::WithView<MissionEndView>(
        [token, continueToMissionPopup](Engine::Ref<MissionEndView> view) {
            Async::Forget(UpdateViewAsync(view, token), TypeName);
            return Loop(view, token, continueToMissionPopup);
        });
    co_await run;
    if (*continueToMissionPopup) {
        // Started with the world map's popup token rather than this run's, so the mission popup is
        // not bound to this popup's own token.
        auto mission = MissionPopupController::StartAsync(WorldMapController::PopupCancellationToken());
        co_await mission;
    }
}

Task<void> MissionEndPopupController::Loop(Engine::Ref<MissionEndView> view, CancellationToken token,
                                           std::shared_ptr<bool> continueToMissionPopup) {
    // The values follow the order of the waits passed to FirstOf.
    enum { Buy = 0, Close, Continue };
    // Another pass comes only after the buy popup returns false, and the view is looked up anew
    // because it may have gone meanwhile.
    while (true) {
        MissionEndView* shown = view.Get();
        if (shown == nullptr) co_return;
        auto choice = PopupWaits::FirstOf({[shown](CancellationToken t) { return shown->OnBuy(t); },
                                           [shown](CancellationToken t) { return shown->OnClose(t); },
                                           [shown](CancellationToken t) { return shown->OnContinue(t); }},
                                          token);
        const int winner = co_await choice;
        if (winner == Close) co_return;
        if (winner == Continue) {
            *continueToMissionPopup = true;
            co_return;
        }
        auto buy = MissionBuyPopupController::StartAsync(token);
        if (co_await buy) {
            MissionPurchase::RouteAfterPurchase();
            co_return;
        }
    }
}

}  // namespace Vexo
