/*
 * Sells the current mission: the run starts from a result of false, waits for close or buy, and
 * turns the result true only after the shop reports success. A store refresh runs beside that wait
 * and can stop the popup itself. The view is held through a Ref and looked up again after the
 * wait, because it may be gone by then.
 */
#include "game/UI/Controllers/MissionBuyPopupController.h"

#include "engine/async/Scheduler.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/IShopService.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/UI/Controllers/MissionPurchase.h"
#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/MissionBuyPopupView.h"

namespace Vexo {

Task<void> MissionBuyPopupController::UpdateViewAsync(Engine::Ref<MissionBuyPopupView> view,
                                                      CancellationToken token) {
    return MissionPurchase::RefreshStoreAsync(view, std::move(token), [] { Stop(); });
}

Task<void> MissionBuyPopupController::RunAsync(CancellationToken token) {
    SetResult(false);
    auto run = PopupWaits::WithView<MissionBuyPopupView>(
        [this, token](Engine::Ref<MissionBuyPopupView> view) { return BuyAsync(view, token); });
    co_await run;
}

Task<void> MissionBuyPopupController::BuyAsync(Engine::Ref<MissionBuyPopupView> view,
                                               CancellationToken token) {
    MissionBuyPopupView* shown = view.Get();
    if (shown == nullptr) co_return;
    // Taken before the refresh starts, so the purchase below no longer depends on the view.
    const auto item = shown->item;
    Async::Forget(UpdateViewAsync(view, token), TypeName);
    enum { Close = 0, Buy };
    auto choice = PopupWaits::FirstOf({[shown](CancellationToken t) { return shown->OnCloseAsync(t); },
                                       [shown](CancellationToken t) { return shown->OnBuyAsync(t); }},
                                      token);
    const int winner = co_await choice;
    // A cancelled run leaves here with the result still false, even when buy won.
    if (winner != Buy || token.IsCancellationRequested()) co_return;
    if (auto* still = view.Get()) still->ShowLoader();
    auto purchase = Services::GetService<IShopService>()->PurchaseAsync(item);
    if (co_await purchase) {
        Async::Forget(Backend::SyncProgressAsync(), TypeName);
        // Routing onward is left to the caller that receives this true.
        SetResult(true);
        co_return;
    }
    auto error = ErrorsPopupController::StartAsync(ErrorType::ShopCancelTransaction, {});
    co_await error;
}

}  // namespace Vexo
