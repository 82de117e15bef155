/*
 * Shows the rules for the input mode until the player goes back or passes the last slide,
 * whichever comes first. `view_` outlives the wait and marks the popup as showing, so it is
 * emptied at the end.
 */
#include "game/Gameplay/Dialogs/RulesPopupController.h"

#include <exception>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"

namespace Vexo {

Task<void> RulesPopupController::RunAsync(CancellationToken token) {
    // The handle is tested first, because GetView() is dereferenced right after.
    if (view_ && view_.GetView()->IsValid()) co_return;
    auto spawn = SpawnViewAsync<IRulesPopupView>();
    view_ = co_await spawn;
    if (!view_) {
        Debug::LogError("[RulesPopupController] the rules view is missing");
        co_return;
    }
    std::exception_ptr failure;
    CancellationSource waits(token);
    try {
        view_->ShowWithMode(Input());
        auto back = view_->BackAsync(waits.Token());
        auto last = view_->WaitForLastSlide(waits.Token());
        auto first = Async::WhenAny({back, last});
        co_await first;
    } catch (...) {
        failure = std::current_exception();
    }
    // The wait that lost ends with the run.
    waits.Cancel();
    waits.Release();
    view_.Dispose();
    view_ = {};
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
