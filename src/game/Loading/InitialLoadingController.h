#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Progress.h"
#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The first screen and the router's fallback screen. It measures the safe area, shows the
// logo, removes the boot background, sets French, then runs the service start-up under the
// loading bar. Once the start-up has ended and the bar shows 100 %, it builds the settings
// overlay and hands over to the version check. Its waits do not end with its token: only the
// start-up and the bar move it on. A start-up that fails is told on the screen with a button
// that runs the loading screen again.
struct InitialLoadingController final : IController<> {
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "InitialLoadingController";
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
