/*
 * Chains the Facebook connect flow, an invite and, if that was not sent, an error popup, each
 * awaited before the next.
 */
#include "game/Gameplay/Dialogs/FaceBookAskFriendController.h"

#include "game/Facebook/FacebookSdk.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Services.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"

namespace Vexo {

Task<void> FaceBookAskFriendController::RunAsync(CancellationToken token) {
    auto connect = FaceBookConnectController::StartAsync(token);
    co_await connect;
    // Set before the early return, so a player who did not sign in gives false.
    SetResult(false);
    // Nobody signed in: the connect flow has already told why.
    if (!FacebookSdk::IsLoggedIn()) co_return;
    auto invite = Services::GetService<IFacebookService>()->InviteAsync({}, {});
    const bool sent = co_await invite;
    SetResult(sent);
    if (!sent) {
        // The popup gets an empty token, so cancelling this run does not close it.
        auto error = ErrorsPopupController::StartAsync(ErrorType::FacebookInvite, {});
        co_await error;
    }
}

}  // namespace Vexo
