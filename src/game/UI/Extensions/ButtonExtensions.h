#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace Vexo {

class ButtonExtensions {
public:
    // Ends at the button's next click; with the token cancelled first it ends with a cancellation. A missing
    // button waits for the cancellation.
    static Task<void> OnClickAsync(Engine::Ref<Engine::Button> button, CancellationToken token);
    // Ends at the first click of any of the buttons, answering its index; the waits on the
    // others end with it.
    static Task<int> OnFirstClickAsync(std::vector<Engine::Ref<Engine::Button>> buttons,
                                       CancellationToken token);
    // Starts every wait on a token of its own, linked to `token`, and ends with the first to end,
    // answering its index; the others are cancelled with it.
    static Task<int> FirstOfAsync(std::vector<std::function<Task<void>(CancellationToken)>> waits,
                                  CancellationToken token);
};

}  // namespace Vexo
