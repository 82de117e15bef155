/*
 * Sends the DELETE for either deletion and decides from the status and body whether the account is
 * gone; the two controllers differ only in their endpoint.
 */
#include "game/Backend/DeleteAccount.h"

#include "engine/data/Json.h"
#include "game/Backend/Request.h"

namespace Vexo {

bool DeleteAccount::IsGone(const RequestResult<std::string>& result) {
    if (result.IsSuccess()) return true;
    if (result.StatusCode != 404) return false;
    try {
        // Only an object such as {"error": "not_found"} counts; text that isn't JSON, such as a
        // proxy's page, lands in the catch.
        const auto body = Engine::Json::Parse(Request::StripAnswer(result.Data));
        return body.is_object() && body.contains("error") && body["error"] == "not_found";
    } catch (const Engine::JsonError&) {
        return false;
    }
}

Task<bool> DeleteAccount::DeleteAsync(std::string path, Progress progress, CancellationToken token) {
    auto first = Request::SendDeleteAsync(path, token, progress);
    RequestResult<std::string> result = co_await first;
    if (!result.IsSuccess() && result.StatusCode == 401) {
        // Whether this log-in worked isn't checked: the DELETE goes out once more either way, and
        // a second 401 ends as false through IsGone.
        auto login = Backend::ReloginAfter401Async(token);
        co_await login;
        auto again = Request::SendDeleteAsync(path, token, progress);
        result = co_await again;
    }
    co_return IsGone(result);
}

Task<void> DeleteAccountApple::RunAsync(CancellationToken token) {
    auto run = DeleteAsync(std::string(endpoint), Input(), token);
    SetResult(co_await run);
}

Task<void> DeleteAccountFull::RunAsync(CancellationToken token) {
    auto run = DeleteAsync(std::string(endpoint), Input(), token);
    SetResult(co_await run);
}

}  // namespace Vexo
