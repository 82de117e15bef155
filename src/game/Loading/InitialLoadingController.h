#pragma once

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The first screen and the router's fallback screen: shows the logo and the loading bar,
// removes the boot background, and runs the service start-up under the bar. A start-up that
// fails is told on the screen, which then stays until the router moves on.
struct InitialLoadingController final : IController<> {
    static constexpr bool IsValueType = true;
    static constexpr bool NeedArbitraryDelays = false;

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
