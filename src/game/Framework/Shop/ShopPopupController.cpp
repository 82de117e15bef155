/*
 * Shows the cached shop view for one visit, refreshes the shop behind a loader and then handles
 * one chosen item after another until Back. RunAsync passes to Run, which holds the view's scope,
 * and Run passes to Loop, which does the waiting. Each pass of Loop races an item choice against
 * Back under its own cancellation source, ended before the next pass begins.
 */
#include "game/Framework/Shop/ShopPopupController.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"

namespace Vexo {
namespace {

// Turns the typed choice into a plain task so that it can stand in one list with Back. The chosen
// item goes into a shared slot, which stays valid for this task even after the loop has left.
Task<void> Keep(Task<std::shared_ptr<IPurchasable>> choice,
                std::shared_ptr<std::shared_ptr<IPurchasable>> out) {
    *out = co_await choice;
}

}  // namespace

Task<void> ShopPopupController::RunAsync(CancellationToken token) {
    return Run(this, std::move(token));
}

Task<void> ShopPopupController::Run(ShopPopupController* self, CancellationToken token) {
    auto open = self->ViewCache.ViewScope();
    DisposableAction scope = co_await open;
    try {
        // Loop has several early returns; awaiting it here brings all of them to the one Dispose
        // below.
        auto loop = Loop(self, token);
        co_await loop;
    } catch (...) {
        // However the run ends, the popup hides (the view stays cached).
        scope.Dispose();
        throw;
    }
    scope.Dispose();
}

Task<void> ShopPopupController::Loop(ShopPopupController* self, CancellationToken token) {
    Engine::Ref<ShopPopupView> view = self->View();
    if (!view) throw std::runtime_error("[ShopPopupController] The shop popup has no view");
    view->Clear();
    view->SetLoading(true);
    {
        // Back during the loader closes the popup; the refresh goes on by itself.
        CancellationSource loading(token);
        // Not forced for the store service: the catalogue and promotions are renewed here, and the
        // purchase popup prepares the store.
        auto refresh = SharedData::Get<Shop>()->InitAsyncForced(false);
        std::vector<Task<void>> first{view->BackAsync(loading.Token()), refresh};
        auto any = Async::WhenAny(std::move(first));
        const int winner = co_await any;
        loading.Cancel();
        loading.Release();
        // Index 0 is Back, index 1 the finished refresh.
        if (winner == 0) co_return;
    }
    // The view is held by a reference that can become empty during a wait, so it is tested again
    // before use.
    if (!view) co_return;
    view->SetLoading(false);
    Async::Forget(view->SetPageAsync(static_cast<int>(self->Input()), false), TypeName);

    while (!token.IsCancellationRequested()) {
        // A new source for each pass, so that ending it stops both waits and none is left to react
        // to a touch in the next pass.
        CancellationSource pass(token);
        auto chosen = std::make_shared<std::shared_ptr<IPurchasable>>();
        std::vector<Task<void>> waits{Keep(view->OnItemSelectedAsync(pass.Token()), chosen),
                                      view->BackAsync(pass.Token())};
        auto any = Async::WhenAny(std::move(waits));
        int winner = -1;
        try {
            winner = co_await any;
        } catch (...) {
            pass.Cancel();
            pass.Release();
            throw;
        }
        if (winner == 1) {
            pass.Cancel();
            pass.Release();
            co_return;
        }
        std::shared_ptr<IPurchasable> item = *chosen;
        // The source returns the item that was touched, even if the popup's refresh swaps another
        // into the shop's list.
        auto purchase = ShopPurchasePopupController::StartAsync([item] { return item; }, pass.Token());
        const auto result = co_await purchase;
        // A cancelled purchase shows no message; the loop just waits for the next choice.
        if (result == ShopPurchasePopupController::ResultCode::Error) {
            auto error = ErrorsPopupController::StartAsync(ErrorType::ShopCancelTransaction);
            co_await error;
        }
        pass.Cancel();
        pass.Release();
        if (!view) co_return;
    }
}

}  // namespace Vexo
