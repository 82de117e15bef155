/*
 * Shows the promo popup, waits for the first of its two buttons and, for the promo button, opens
 * the offer's link while the popup is still up. Both waits share one source, and a click, a
 * cancellation or a failure ends in the same cleanup.
 */
#include "game/UI/Controllers/CrossPromoPopupController.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/platform/IUrlOpener.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/CrosspromoData.h"
#include "game/UI/Views/CrossPromoView.h"

namespace Vexo {

namespace {

void OpenOffer() {
    // Read at the click, not when the popup opened; the shared pointer keeps this offer alive
    // through the check and the opening.
    const std::shared_ptr<Crosspromo> offer = SharedData::Get<CrosspromoData>()->Crosspromo;
    if (!offer) {
        Debug::LogWarning("[CrossPromoPopupController] No offer to open.");
        return;
    }
    // The address is the backend's: it is never logged, and only the opener's allowed
    // schemes get through.
    if (!Engine::IUrlOpener::IsAllowed(offer->url)) {
        Debug::LogWarning(
            "[CrossPromoPopupController] Refused the offer's link: its scheme is not one the game opens.");
        return;
    }
    if (!Services::GetService<Engine::IUrlOpener>()->Open(offer->url))
        Debug::LogWarning("[CrossPromoPopupController] The offer's link was not opened.");
}

}  // namespace

Task<void> CrossPromoPopupController::RunAsync(CancellationToken token) {
    auto spawn = Services::GetService<ISpawner>()->SpawnAsync<CrossPromoView>();
    Engine::Ref<CrossPromoView> view = co_await spawn;
    if (!view) throw std::runtime_error("[CrossPromoPopupController] CrossPromoView is missing");
    std::exception_ptr failure;
    // Declared outside the try so that the cleanup can also end the waits after an exception.
    CancellationSource waits(token);
    try {
        auto promo = view->OnPromoAsync(waits.Token());
        auto close = view->OnCloseAsync(waits.Token());
        auto first = Async::WhenAny({promo, close});
        const int choice = co_await first;
        // Index 0 is `promo`, the first in the list; for `close` there is nothing more to do.
        if (choice == 0) OpenOffer();
    } catch (...) {
        failure = std::current_exception();
    }
    waits.Cancel();
    waits.Release();
    if (auto* shown = view.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
