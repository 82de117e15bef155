/*
 * Runs the Facebook log-in in one pass: a token check, a post of the device id and access token,
 * then the save through LoginWithDeviceId. The save is awaited before the Result becomes true, so
 * whoever reacts to that Result finds the answer already stored.
 */
#include "game/Backend/LoginWithFacebook.h"

#include <fmt/format.h>

#include "engine/text/Parse.h"
#include "game/Backend/DeviceIdUtil.h"
#include "game/Backend/LoginWithDeviceId.h"
#include "game/Backend/Request.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"

namespace Vexo {

std::string LoginWithFacebook::DeviceId() {
    return DeviceIdUtil::GetDeviceIdForBackend();
}

std::string LoginWithFacebook::FacebookToken() {
    return FacebookSdk::AccessToken();
}

Task<void> LoginWithFacebook::RunAsync(CancellationToken token) {
    if (FacebookToken().empty()) {
        Debug::Log(fmt::format("[LoginWithFacebook] Facebook token is empty! isLoggedIn={}",
                               Engine::BoolText(FacebookSdk::IsLoggedIn())));
        SetResult(true);
        co_return;
    }
    const InputData body{DeviceId(), FacebookToken()};
    // Request keeps this body out of its log lines as a log-in's, yet still repeats the post once
    // after a 401.
    auto post = Request::SendPostAsync<LoginResultData>(std::string(ENDPOINT), body, token, Input());
    const RequestResult<LoginResultData> result = co_await post;
    if (!result.IsSuccess()) {
        SetResult(false);
        co_return;
    }
    auto save = LoginWithDeviceId::SaveLoginAnswerAsync(result.Data, "LoginWithFacebook");
    co_await save;
    SetResult(true);
}

}  // namespace Vexo
