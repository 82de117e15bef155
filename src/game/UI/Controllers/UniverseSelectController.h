#pragma once

#include <string_view>

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The routed screen of universe selection, entered from the main menu and after the last
// mission of a universe; it leads to the world map.
//
// Stand-in: shows no universe. Its run logs its start and ends at once.
class UniverseSelectController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "UniverseSelectController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
