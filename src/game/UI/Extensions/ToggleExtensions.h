#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"

namespace Vexo {

class ToggleExtensions {
public:
    // Ends at the toggle's next change with its new value; with the token cancelled first it
    // ends with a cancellation. A missing toggle waits for the cancellation.
    static Task<bool> OnValueChangedAsync(Engine::Ref<Engine::Toggle> toggle, CancellationToken token);
};

}  // namespace Vexo
