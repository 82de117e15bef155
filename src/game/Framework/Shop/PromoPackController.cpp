/*
 * Runs one showing of the promotion pack: it takes the pack from the shared shop, waits for the
 * view's buy and close buttons together, and on buy passes the pack to the store service. The
 * result is false from the start and changes only with the purchase's answer, so closing,
 * cancelling or failing leaves false. A failure inside the showing is held until the view is given
 * back, then thrown on to the caller.
 */
#include "game/Framework/Shop/PromoPackController.h"

#include "engine/async/Scheduler.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Shop/IShopService.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Gameplay/Views/IPromoPackView.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/Shop/ShopPromoPack.h"

namespace Vexo {

Task<void> PromoPackController::RunAsync(CancellationToken token) {
    SetResult(false);
    // Null also when the shop is not loaded or is reloading, or when the item under that id is of
    // another kind.
    const auto pack =
        std::dynamic_pointer_cast<ShopPromoPack>(SharedData::Get<Shop>()->Get(ShopPromoPack::PackId));
    if (!pack) {
        Debug::LogError("[PromoPackController] The shop holds no promotion pack: nothing to offer.");
        co_return;
    }
    ViewHandle<IPromoPackView> view = co_await SpawnViewAsync<IPromoPackView>();
    if (!view) throw std::runtime_error("[PromoPackController] the promotion pack view is missing");
    std::exception_ptr failure;
    try {
        CancellationSource buttons(token);
        const auto buy = view->OnBuyAsync(buttons.Token());
        const auto close = view->OnCloseAsync(buttons.Token());
        // The order in the list gives the index below: 0 is buy, 1 is close.
        const auto first = Async::WhenAny({buy, close});
        const int pressed = co_await first;
        // Ends the wait of the button that was not pressed before anything else is awaited.
        buttons.Cancel();
        buttons.Release();
        token.ThrowIfCancellationRequested();
        if (pressed == 0) {
            auto purchase = Services::GetService<IShopService>()->PurchaseAsync(pack);
            const bool bought = co_await purchase;
            SetResult(bought);
            if (bought) {
                // Not awaited, so the popup closes without waiting for the backend.
                Async::Forget(Backend::SyncProgressAsync(), TypeName);
                SharedData::Get<PromoPackSharedData>()->WasBoughtDuringThisSession = true;
            } else {
                auto error = ErrorsPopupController::StartAsync(ErrorType::ShopCancelTransaction, {});
                co_await error;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
