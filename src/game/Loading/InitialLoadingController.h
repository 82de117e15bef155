#pragma once

#include <functional>

#include "engine/async/Progress.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The first screen and the router's fallback screen: shows the logo and the loading bar,
// removes the boot background, and runs the service start-up under the bar. Once the start-up
// has ended the main menu opens; a start-up that fails is told on the screen, which then stays
// until the router moves on.
struct InitialLoadingController final : IController<> {
    static constexpr bool IsValueType = true;
    static constexpr bool NeedArbitraryDelays = false;

    // What the screen runs, handed over by the application entry before anything routes here:
    // the removal of the boot background, and the service start-up reporting to the bar.
    struct Work {
        std::function<void()> RemoveBootBackground;
        std::function<Task<void>(Progress)> InitServices;
    };
    static void SetWork(Work work);

    // Without the start-up handed over, the screen tells that start-up failed.
    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
