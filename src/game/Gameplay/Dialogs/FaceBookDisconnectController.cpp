/*
 * Logs the run and awaits the Facebook service's logout; the token is ignored, so cancelling does
 * not cut the wait short.
 */
#include "game/Gameplay/Dialogs/FaceBookDisconnectController.h"

#include "game/Debug.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Services.h"

namespace Vexo {

Task<void> FaceBookDisconnectController::RunAsync(CancellationToken) {
    Debug::Log("[FaceBookDisconnectController] Run");
    auto logout = Services::GetService<IFacebookService>()->LogoutAsync();
    co_await logout;
}

}  // namespace Vexo
