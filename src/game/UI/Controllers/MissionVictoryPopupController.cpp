/*
 * Logs the start of the run, then keeps the victory popup's view open until its close wait ends;
 * the run produces no result of its own.
 */
#include "game/UI/Controllers/MissionVictoryPopupController.h"

#include "game/Debug.h"
#include "game/UI/Extensions/PopupWaits.h"
#include "game/UI/Views/MissionVictoryPopupView.h"

namespace Vexo {

Task<void> MissionVictoryPopupController::RunAsync(CancellationToken token) {
    Debug::Log("[" + std::string(TypeName) + "] Run");
    auto run = PopupWaits::WithView<MissionVictoryPopupView>(
        [token](Engine::Ref<MissionVictoryPopupView> view) { return view->OnCloseAsync(token); });
    co_await run;
}

}  // namespace Vexo
