/*
 * Races a tap on the offer's button against the configured pause before the next question, then
 * hides the view and disposes it, on a failure too.
 */
#include "game/Gameplay/Step1/VexoButtonPopupController.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IVexoButtonPopupView.h"

namespace Vexo {

Task<void> VexoButtonPopupController::RunAsync(CancellationToken token) {
    SetResult(false);
    const auto load = Services::GetService<IGameplayConfigProvider>()->GetAsync();
    const auto config = co_await load;
    const auto spawn = SpawnViewAsync<IVexoButtonPopupView>();
    ViewHandle<IVexoButtonPopupView> view = co_await spawn;
    if (!view) throw std::runtime_error("[VexoButtonPopupController] the offer's view is missing");

    std::exception_ptr failure;
    try {
        CancellationSource linked(token);
        const Task<void> vexo = view->OnVexo(linked.Token());
        const Task<void> show = view->Show(linked.Token());
        // Counted from the start of the show animation.
        const Task<void> lapse = Async::Delay(config->Step1().DelayBeforeNextQuestion(), linked.Token());
        const auto race = Async::WhenAny({vexo, show, lapse});
        co_await race.Done();
        // Ends whatever is still running from the race, so a tap after this point no longer
        // counts. Hide below takes the outer token because the linked one is now cancelled.
        linked.Cancel();
        // Read from the tap's own task and not from the race's winner, so a cancelled or failed
        // tap gives false.
        SetResult(vexo.IsCompletedSuccessfully());
        const auto hide = view->Hide(token);
        co_await hide;
    } catch (...) {
        failure = std::current_exception();
    }
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
