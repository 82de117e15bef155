/*
 * Posts the device id and Apple user id to the backend, together with the authorisation code when
 * one is waiting. An accepted answer is saved through LoginWithDeviceId, which both log-ins share
 * for updating the player's state. The result turns true only after that save.
 */
#include "game/Backend/LoginWithApple.h"

#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/DeviceIdUtil.h"
#include "game/Backend/LoginWithDeviceId.h"
#include "game/Backend/Request.h"
#include "game/Debug.h"

namespace Vexo {

std::string LoginWithApple::DeviceId() {
    return DeviceIdUtil::GetDeviceIdForBackend();
}

std::string LoginWithApple::AppleToken() {
    return Services::GetService<IAppleSignInService>()->AccessTokenString();
}

Task<void> LoginWithApple::RunAsync(CancellationToken token) {
    auto apple = Services::GetService<IAppleSignInService>();
    const std::string userId = apple->AccessTokenString();
    if (userId.empty()) {
        Debug::Log("[LoginWithApple] Apple token is empty!");
        SetResult(false);
        co_return;
    }
    // The code is good for one exchange: it is handed over once, whatever the answer.
    const std::string code = apple->TakeAuthorizationCode();
    // The body type depends on the code: without one, only the two ids are sent. Both branches ask
    // for the same answer type, as the conditional expression needs.
    auto post = code.empty() ? Request::SendPostAsync<LoginResultData>(
                                   std::string(ENDPOINT), InputData{DeviceId(), userId}, token, Input())
                             : Request::SendPostAsync<LoginResultData>(
                                   std::string(ENDPOINT), AppleCodeLoginInputData{DeviceId(), userId, code},
                                   token, Input());
    const RequestResult<LoginResultData> result = co_await post;
    if (!result.IsSuccess()) {
        SetResult(false);
        co_return;
    }
    // The service hears of the acceptance only if a code was really sent and the backend took it;
    // this comes before the save.
    if (!code.empty()) apple->OnCodeAccepted();
    auto save = LoginWithDeviceId::SaveLoginAnswerAsync(result.Data, "LoginWithApple");
    co_await save;
    SetResult(true);
}

}  // namespace Vexo
