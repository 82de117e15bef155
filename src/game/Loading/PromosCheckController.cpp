#include "game/Loading/PromosCheckController.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/text/Parse.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/Router.h"

namespace Vexo {

Task<void> PromosCheckController::RunAsync(CancellationToken) {
    CancellationToken retryToken;
    {
        InstanceMonitor monitor;
        // Tested before the retry source is touched: a check that runs beside a fetch leaves
        // that fetch's retry alone.
        if (InstanceMonitor::TooManyInstances()) {
            if (Debug::isDebugBuild) Debug::Log("[PromosCheckController] Not Run (extra instance)");
            co_return;
        }
        // A new check cancels the retry wait of an earlier one.
        if (cts) cts->Cancel();
        cts = std::make_unique<CancellationSource>();
        retryToken = cts->Token();
        if (Debug::isDebugBuild) Debug::Log("[PromosCheckController] Run");
        auto fetch = Backend::GetPromosAsync();
        LastResult = co_await fetch;
        if (Debug::isDebugBuild)
            Debug::Log(
                fmt::format("[{0}] Result={1}", TypeName, Engine::BoolText(LastResult.value_or(false))));
    }
    if (LastResult.value_or(false)) co_return;
    auto wait = Async::DelayMilliseconds(RetryMilliseconds, retryToken);
    co_await wait;
    Router::RunParallel<PromosCheckController>();
}

void PromosCheckController::ResetForTests() {
    LastResult.reset();
    if (cts) cts->Cancel();
    cts.reset();
}

}  // namespace Vexo
