/*
 * Turns button clicks into awaitable tasks and races waits against each other. OnClickAsync
 * completes one task from either a click or a cancellation. OnFirstClickAsync wraps one such wait
 * per button and hands them to FirstOfAsync, which cancels the losers through a linked token, so
 * their click listeners are dropped as well.
 */
#include "game/UI/Extensions/ButtonExtensions.h"

#include <exception>
#include <memory>

#include "engine/async/Scheduler.h"
#include "game/Gameplay/AsVoidTask.h"

namespace Vexo {

Task<void> ButtonExtensions::OnClickAsync(Engine::Ref<Engine::Button> button, CancellationToken token) {
    auto* target = button.Get();
    // A missing button is never clicked.
    if (target == nullptr) return CancellationOf(token);
    struct Wait {
        TaskCompletionSource<void> done;
        Engine::Ref<Engine::Button> button;
        Engine::Event<>::Subscription subscription = 0;
        // Reached from the click or from the token; the Try calls let a second arrival pass
        // without changing the outcome.
        void End(bool clicked) {
            if (auto* b = button.Get()) b->OnClick.Unsubscribe(subscription);
            clicked ? done.TrySetResult() : done.TrySetCanceled();
        }
    };
    auto wait = std::make_shared<Wait>();
    wait->button = button;
    wait->subscription = target->OnClick.Subscribe([wait] { wait->End(true); });
    token.Register([wait] { wait->End(false); });
    return wait->done.Task();
}

Task<int> ButtonExtensions::OnFirstClickAsync(std::vector<Engine::Ref<Engine::Button>> buttons,
                                              CancellationToken token) {
    std::vector<std::function<Task<void>(CancellationToken)>> clicks;
    clicks.reserve(buttons.size());
    for (auto& button : buttons)
        clicks.emplace_back(
            [button](CancellationToken each) { return OnClickAsync(button, std::move(each)); });
    // With three buttons and a click on the second, this answers 1 and waits 0 and 2 are
    // cancelled.
    auto first = FirstOfAsync(std::move(clicks), std::move(token));
    co_return co_await first;
}

Task<int> ButtonExtensions::FirstOfAsync(std::vector<std::function<Task<void>(CancellationToken)>> waits,
                                         CancellationToken token) {
    CancellationSource either(token);
    std::vector<Task<void>> started;
    started.reserve(waits.size());
    for (const auto& wait : waits) started.push_back(wait(either.Token()));
    auto first = Async::WhenAny(std::move(started));
    std::exception_ptr failure;
    int index = -1;
    try {
        index = co_await first;
    } catch (...) {
        // Held back so that the cancel below also runs when the first wait ended by throwing.
        failure = std::current_exception();
    }
    either.Cancel();
    either.Release();
    if (failure) std::rethrow_exception(failure);
    co_return index;
}

}  // namespace Vexo
