#include "game/UI/Extensions/ButtonExtensions.h"

#include <memory>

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

}  // namespace Vexo
