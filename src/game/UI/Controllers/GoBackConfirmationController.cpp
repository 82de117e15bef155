/*
 * Spawns the quit confirmation, waits for OK or close and keeps the answer for Result(), which is
 * meaningful once the run has ended. The popup is disposed on either answer and after a failure.
 */
#include "game/UI/Controllers/GoBackConfirmationController.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/UI/Views/QuitConfirmationPopup.h"

namespace Vexo {

Task<void> GoBackConfirmationController::RunAsync(CancellationToken token) {
    // Cleared at the start, so a repeated run that fails does not report the previous answer.
    result_ = false;
    auto spawn = Services::GetService<ISpawner>()->SpawnAsync<QuitConfirmationPopup>();
    Engine::Ref<QuitConfirmationPopup> popup = co_await spawn;
    if (!popup) throw std::runtime_error("[GoBackConfirmationController] QuitConfirmationPopup is missing");
    std::exception_ptr failure;
    CancellationSource waits(token);
    try {
        popup->SetText(Services::GetService<ILocalizationService>()->GetText("OPTIONS_CONFIRM"));
        auto ok = popup->OnOK(waits.Token());
        auto close = popup->OnClose(waits.Token());
        auto first = Async::WhenAny({ok, close});
        const int choice = co_await first;
        // Index 0 is `ok`. The assignment comes after the await, so a wait that throws leaves the
        // answer false.
        result_ = choice == 0;
    } catch (...) {
        failure = std::current_exception();
    }
    waits.Cancel();
    waits.Release();
    if (auto* shown = popup.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
