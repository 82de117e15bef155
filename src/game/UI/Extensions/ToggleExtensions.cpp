/*
 * Makes a toggle's next change awaitable: the change and the token both lead to one shared End,
 * which detaches both callbacks before it completes the task.
 */
#include "game/UI/Extensions/ToggleExtensions.h"

#include <memory>

#include "engine/async/Scheduler.h"

namespace Vexo {

Task<bool> ToggleExtensions::OnValueChangedAsync(Engine::Ref<Engine::Toggle> toggle,
                                                 CancellationToken token) {
    struct Wait {
        TaskCompletionSource<bool> done;
        Engine::Ref<Engine::Toggle> toggle;
        Engine::Event<bool>::Subscription subscription = 0;
        Engine::CancellationRegistration registration;
        void End(std::optional<bool> value) {
            if (auto* t = toggle.Get()) t->OnValueChanged.Unsubscribe(subscription);
            registration.Dispose();
            // Tests whether a value is present, not the value itself: switching off arrives as a
            // present false and completes the task with false, while nullopt cancels it.
            value ? done.TrySetResult(*value) : done.TrySetCanceled();
        }
    };
    auto wait = std::make_shared<Wait>();
    auto* target = toggle.Get();
    wait->toggle = toggle;
    // A missing toggle never changes.
    if (target != nullptr)
        wait->subscription = target->OnValueChanged.Subscribe([wait](bool value) { wait->End(value); });
    wait->registration = token.Register([wait] { wait->End(std::nullopt); });
    return wait->done.Task();
}

}  // namespace Vexo
