#include "game/Gameplay/Dialogs/FadeToWhiteController.h"

#include <cmath>

#include "engine/async/Scheduler.h"

namespace Vexo {

Task<void> FadeToWhiteController::RunAsync(CancellationToken) {
    const float seconds = Input();
    // A fade of no length, or of none at all, ends at once.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return Task<void>::CompletedTask();
    return Async::Delay(seconds);
}

}  // namespace Vexo
