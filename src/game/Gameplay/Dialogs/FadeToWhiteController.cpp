#include "game/Gameplay/Dialogs/FadeToWhiteController.h"

#include <cmath>

#include "game/Debug.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IFadeToWhiteView.h"

namespace Vexo {

Task<void> FadeToWhiteController::RunAsync(CancellationToken) {
    const float input = Input();
    // A fade of no length, or of none at all, covers the screen at once.
    const float seconds = input > 0.0f && std::isfinite(input) ? input : 0.0f;
    auto spawn = SpawnViewAsync<IFadeToWhiteView>();
    ViewHandle<IFadeToWhiteView> view = co_await spawn;
    if (!view) {
        Debug::LogError("[FadeToWhiteController] the fader view is missing");
        co_return;
    }
    view->SetDuration(seconds);
    TaskCompletionSource<void> closed;
    view.GetView()->AfterDispose.Subscribe([closed]() mutable { closed.TrySetResult(); });
    view.Dispose();
    co_await closed.Task();
}

}  // namespace Vexo
