/*
 * Waits on a condition with a real-time limit by folding both into one WaitUntil predicate.
 */
#include "engine/async/Timeout.h"

#include "engine/async/Scheduler.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine::Async {

Task<bool> WaitUntilFor(std::function<bool()> condition, double seconds, CancellationToken token) {
    const double deadline = Time::Clock().RealtimeSinceStartup() + seconds;
    auto wait = WaitUntil(
        [condition, deadline] { return condition() || Time::Clock().RealtimeSinceStartup() >= deadline; },
        std::move(token));
    co_await wait;
    // Either reason may have ended the wait, so the condition is asked again.
    co_return condition();
}

}  // namespace Vexo::Engine::Async
