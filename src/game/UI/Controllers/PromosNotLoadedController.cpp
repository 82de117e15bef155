/*
 * Spawns the popup, waits for the player's response and disposes the view whether the wait ends
 * normally or with an exception.
 */
#include "game/UI/Controllers/PromosNotLoadedController.h"

#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/UI/Views/PromosNotLoadedPopupView.h"

namespace Vexo {

Task<void> PromosNotLoadedController::RunAsync(CancellationToken token) {
    auto spawn = Services::GetService<ISpawner>()->SpawnAsync<PromosNotLoadedPopupView>();
    Engine::Ref<PromosNotLoadedPopupView> view = co_await spawn;
    if (!view) throw std::runtime_error("[PromosNotLoadedController] the popup view is missing");
    // Kept so that the view is disposed before the exception reaches the caller; otherwise a
    // cancelled wait would leave the popup on screen.
    std::exception_ptr failure;
    try {
        auto answer = view->UserResponseAsync(token);
        co_await answer;
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* shown = view.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
