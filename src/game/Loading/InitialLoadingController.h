#pragma once

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The first screen and the router's fallback screen. For now this is the least the router
// needs: a value controller whose run ends at once. The loading screen's real run (logo,
// service start-up under the loading bar, then the version check) comes with the loading
// subsystem.
struct InitialLoadingController final : IController<> {
    static constexpr bool IsValueType = true;
    static constexpr bool NeedArbitraryDelays = false;

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
