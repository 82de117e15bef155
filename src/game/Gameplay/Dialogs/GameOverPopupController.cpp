/*
 * Shows one popup until its back wait ends; `view_` is both the handle and the guard against a
 * second run.
 */
#include "game/Gameplay/Dialogs/GameOverPopupController.h"

#include <exception>
#include <stdexcept>

namespace Vexo {

Task<void> GameOverPopupController::RunAsync(CancellationToken token) {
    if (const auto* shown = view_.GetView(); shown != nullptr && shown->IsValid()) co_return;
    auto spawn = SpawnViewAsync<IGameOverPopupView>();
    view_ = co_await spawn;
    if (!view_) throw std::runtime_error("[GameOverPopupController] the popup view is missing");
    std::exception_ptr failure;
    try {
        auto back = view_->BackAsync(token);
        co_await back;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after a failed or cancelled wait too, so the next run finds the handle empty.
    view_.Dispose();
    view_ = {};
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
