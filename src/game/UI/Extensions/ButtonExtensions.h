#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace Vexo {

class ButtonExtensions {
public:
    // Ends at the button's next click; with the token cancelled first it ends with a cancellation. A missing
    // button waits for the cancellation.
    static Task<void> OnClickAsync(Engine::Ref<Engine::Button> button, CancellationToken token);
};

}  // namespace Vexo
