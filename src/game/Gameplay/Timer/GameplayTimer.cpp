/*
 * Runs the level's countdown and races timed work against it. WrapTaskAsync sets the input,
 * subscribes the caller's callback and starts RunAsync, which opens the countdown and sound scopes
 * and then reports the seconds left frame by frame. Both scopes hang on the token, so cancelling
 * the linked source after the race closes them. Races share one timer object, one input and one
 * result, so they must not overlap.
 */
#include "game/Gameplay/Timer/GameplayTimer.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/core/ToText.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Models/DateTimeTimer.h"
#include "game/Models/GameplayTimerContainer.h"

namespace Vexo {
namespace {

// Disposes the scope when the token is cancelled (at once when it already is).
void TieTo(const CancellationToken& token, DisposableAction scope) {
    token.Register([scope]() mutable { scope.Dispose(); });
}

}  // namespace

DateTimeTimer& GameplayTimer::Timer() {
    return SharedData::Get<GameplayTimerContainer>()->Value();
}

Task<void> GameplayTimer::RunAsync(CancellationToken token) {
    const auto container = SharedData::Get<GameplayTimerContainer>();
    const auto [duration, soundKey] = Input();
    const bool hasSound = !soundKey.empty();
    if (hasSound) TieTo(token, Sound::PlayScope(soundKey));
    // A delay of 10 starts the shared countdown at 11.5 seconds. The end of the loop does not
    // close this scope; only the token does.
    TieTo(token, Timer().Scope(duration + StartMargin));

    while (Timer().IsTimeout() == false && !token.IsCancellationRequested()) {
        if (container->freezeTimerState()) {
            DisposableAction pause = Timer().PauseScope();
            std::optional<DisposableAction> soundPause;
            if (hasSound) soundPause = Services::GetService<ISoundSystem>()->PauseScope(soundKey);
            // Not cancellable: a freeze always ends (the shop path releases it on every outcome).
            const auto unfrozen = Async::WaitUntil([container] { return !container->freezeTimerState(); });
            co_await unfrozen;
            if (soundPause) soundPause->Dispose();
            pause.Dispose();
        } else {
            // Skipped while frozen, so the result stays at its last value before the freeze.
            SetResult(Timer().Value().value_or(0.0f));
            OnResultChanged.Raise(Result());
        }
        const auto frame = Async::NextFrame(token);
        co_await frame;
    }
}

Task<std::pair<bool, float>> GameplayTimer::WrapTaskAsync(float delay, std::function<void(float)> onChanged,
                                                          Task<void> task, std::string soundKey,
                                                          CancellationToken token) {
    auto& timer = GetOrCreate();
    timer.SetInput({delay, std::move(soundKey)});
    std::optional<Engine::Event<float>::Subscription> subscription;
    // Subscribed before RunAsync is called, because the first report is raised inside that call
    // and would be missed otherwise.
    if (onChanged) subscription = timer.OnResultChanged.Subscribe(std::move(onChanged));

    CancellationSource linked(token);
    std::exception_ptr failure;
    bool taskWon = false;
    try {
        const Task<void> countdown = timer.RunAsync(linked.Token());
        // Bound to the linked token: a cancellation of the caller ends the race at once.
        const Task<void> cancelled = CancellationOf(linked.Token());
        const auto first = Async::WhenAny({task, countdown, cancelled});
        const int winner = co_await first;
        // A cancelled caller gets an exception here instead of a pair that would look like a
        // time-out.
        token.ThrowIfCancellationRequested();
        taskWon = winner == 0;
        if (taskWon) task.Result();  // a failed task is passed on
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached on success and on failure, which is why the exception is held until the scopes are
    // closed and the callback is removed.
    linked.Cancel();
    linked.Release();
    if (subscription) timer.OnResultChanged.Unsubscribe(*subscription);
    if (failure) std::rethrow_exception(failure);
    co_return std::pair<bool, float>(taskWon, timer.Result());
}

std::string GameplayTimer::FormatSubscriber(std::string_view className, std::string_view methodName) const {
    return fmt::format("{0}.{1}({2})", className, methodName, ToText(Result()));
}

}  // namespace Vexo
