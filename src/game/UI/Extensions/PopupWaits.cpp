/*
 * Races several waits on one linked token and cancels the losers once the first has ended.
 */
#include "game/UI/Extensions/PopupWaits.h"

#include "engine/async/Scheduler.h"

namespace Vexo {

Task<int> PopupWaits::FirstOf(std::vector<Wait> waits, CancellationToken token) {
    CancellationSource pass(token);
    std::vector<Task<void>> started;
    started.reserve(waits.size());
    for (const auto& wait : waits) started.push_back(wait(pass.Token()));
    auto first = Async::WhenAny(std::move(started));
    // Carries a throwing wait's exception past the cancel, which must end the other waits in
    // either case.
    std::exception_ptr failure;
    int winner = -1;
    try {
        winner = co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    pass.Cancel();
    if (failure) std::rethrow_exception(failure);
    co_return winner;
}

}  // namespace Vexo
