#pragma once

#include <string_view>

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The routed screen of universe selection, entered from the main menu and after the last
// mission of a universe. It opens on the universe of the furthest level, shows a due
// mission victory, and routes to the world map of the part the player picks.
class UniverseSelectController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "UniverseSelectController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
