#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The routed screen of the world map: the map of the current universe with the player's
// portrait, entered from universe selection, the level-end popup and the level and mission
// flow. The router makes a new one for every entry.
//
// Stand-in: shows no map. Its run logs its start and ends at once.
class WorldMapController final : public Controller<WorldMapController> {
public:
    static constexpr std::string_view TypeName = "WorldMapController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
