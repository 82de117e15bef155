/*
 * Asks for the ranking of one level and, on a 401, logs in and asks once more with the same
 * address. Both calls go through the local GetAsync(), which reports a cancel by a flag instead of
 * an exception. The last answer is then packed into the result.
 */
#include "game/Backend/GetRating.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/net/UrlEscape.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Request.h"

namespace Vexo {

namespace {

// The call, with its cancellation turned into a failed result.
Task<RequestResult<RatingResponseData>> GetAsync(std::string address, CancellationToken token,
                                                 Progress progress, bool* canceled) {
    // The flag is written through a pointer, so the caller's variable must live until this task
    // ends; RunAsync() awaits it in the same scope.
    auto get = Request::SendGetAsync<RatingResponseData>(std::move(address), token, std::move(progress));
    co_await get.Done();
    if (get.IsCanceled()) {
        *canceled = true;
        co_return RequestResult<RatingResponseData>{};
    }
    co_return get.Result();
}

}  // namespace

std::string GetRating::Address(std::string_view levelId, int length) {
    // Level "12" with length 5 gives "api/profile/rating?level=12&length=5".
    return fmt::format("{0}?level={1}&length={2}", endpoint, Engine::UrlEscape(levelId), length);
}

Task<void> GetRating::RunAsync(CancellationToken token) {
    const InputData input = Input();
    const std::string address = Address(input.levelId, input.length);
    bool canceled = false;
    auto first = GetAsync(address, token, input.progress, &canceled);
    RequestResult<RatingResponseData> result = co_await first;
    // A cancelled call must not start a log-in, hence the flag is tested first; failures other
    // than 401 are not repeated.
    if (!canceled && !result.IsSuccess() && result.StatusCode == 401) {
        auto login = Backend::ReloginAfter401Async(token);
        co_await login;
        auto again = GetAsync(address, token, input.progress, &canceled);
        result = co_await again;
    }
    ResultData data;
    data.IsSuccess = result.IsSuccess();
    // Filled only on success, so a failed result carries no ranking.
    if (data.IsSuccess) data.ResponseData = result.Data;
    SetResult(data);
}

}  // namespace Vexo
