#include "game/Backend/SendLoadingLog.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/Backend/Request.h"

namespace Vexo {

Task<void> SendLoadingLog::RunAsync(CancellationToken token) {
    // Read as text, not as a record: the answer's content plays no part in the outcome.
    auto post = Request::SendPostAsync<std::string>(std::string(endpoint), Input(), token);
    const RequestResult<std::string> result = co_await post;
    if (!result.IsSuccess()) {
        throw std::runtime_error(
            fmt::format("Failed to send loading log ({0} : {1})", result.StatusCode, result.Error));
    }
    SetResult(true);
}

}  // namespace Vexo
