#pragma once

#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "game/Framework/Shortcuts/Spawner.h"

namespace Vexo {

// How the popups wait on their views.
class PopupWaits {
public:
    using Wait = std::function<Task<void>(CancellationToken)>;

    // Starts every wait on one token linked to `token` and answers the index of the first to
    // end; the others are cancelled with it.
    static Task<int> FirstOf(std::vector<Wait> waits, CancellationToken token);

    // Spawns the view, runs `body` with it and disposes the view however the body ends;
    // nothing runs when the view does not spawn.
    template <class TView>
    static Task<void> WithView(std::function<Task<void>(Engine::Ref<TView>)> body) {
        auto spawn = Spawner::SpawnAsync<TView>();
        const Engine::Ref<TView> view = co_await spawn;
        if (!view) co_return;
        std::exception_ptr failure;
        try {
            auto run = body(view);
            co_await run;
        } catch (...) {
            failure = std::current_exception();
        }
        if (TView* shown = view.Get()) shown->Dispose();
        if (failure) std::rethrow_exception(failure);
    }
};

}  // namespace Vexo
