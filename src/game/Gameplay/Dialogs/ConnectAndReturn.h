#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/Framework/Router/IRouter.h"

namespace Vexo {

// A sign-in flow run between two screens: the settings overlay is put away, the current screen
// closes (a route to the flow's empty screen), the flow runs, then the overlay is built anew
// and shown, and the target screen opens, whatever the flow did.
class ConnectAndReturn {
public:
    // The settings overlay stands on the screens' floor, so the application entry hands over
    // how to put it away (hidden and disposed) and how to bring it back (initialised anew,
    // then shown). Without them the overlay is left as it is.
    struct Overlay {
        std::function<void()> PutAway;
        std::function<Task<void>()> BringBack;
    };
    static void SetOverlay(Overlay overlay);

    // Starts without waiting; `connect` runs the flow and swallows its failures.
    static void Start(RoutedControllerType empty, Task<bool> (*connect)(), RoutedControllerType target);
    // The same, answering when the target has been routed to (for tests).
    static Task<void> RunAsync(RoutedControllerType empty, Task<bool> (*connect)(),
                               RoutedControllerType target);
};

}  // namespace Vexo
