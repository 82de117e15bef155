/*
 * Runs a sign-in flow between two routes, with the settings overlay taken down before and rebuilt
 * after. The overlay's two callbacks are set once through SetOverlay and shared by later runs.
 */
#include "game/Gameplay/Dialogs/ConnectAndReturn.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/log/ErrorText.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

ConnectAndReturn::Overlay& HandedOverlay() {
    static ConnectAndReturn::Overlay overlay;
    return overlay;
}

}  // namespace

void ConnectAndReturn::SetOverlay(Overlay overlay) {
    HandedOverlay() = std::move(overlay);
}

void ConnectAndReturn::Start(RoutedControllerType empty, Task<bool> (*connect)(),
                             RoutedControllerType target) {
    Async::Forget(RunAsync(std::move(empty), connect, std::move(target)), "ConnectAndReturn");
}

Task<void> ConnectAndReturn::RunAsync(RoutedControllerType empty, Task<bool> (*connect)(),
                                      RoutedControllerType target) {
    // A copy is taken, so a SetOverlay call made while the flow is awaited cannot pair one
    // overlay's PutAway with another's BringBack.
    const auto overlay = HandedOverlay();
    if (overlay.PutAway) overlay.PutAway();
    auto router = Services::GetService<IRouter>();
    router->RouteTo(empty);
    auto flow = connect();
    // An exception from the flow would leave here with the overlay still away and the target
    // unopened, which is why `connect` must swallow its failures.
    co_await flow;
    if (overlay.BringBack) {
        try {
            auto back = overlay.BringBack();
            co_await back;
        } catch (...) {
            // The target opens all the same, without the overlay.
            Debug::LogError("[ConnectAndReturn] The settings overlay did not come back: " +
                            Engine::ErrorText(std::current_exception()));
        }
    }
    router->RouteTo(target);
}

}  // namespace Vexo
