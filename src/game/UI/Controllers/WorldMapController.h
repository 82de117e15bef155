#pragma once

#include <memory>
#include <string_view>

#include "game/Framework/Controller/Controller.h"
#include "game/Models/GameState.h"

namespace Vexo {

class WorldMapView;
class UserPortraitView;

// The routed screen of the world map: the map of the current universe with the player's
// portrait, entered from universe selection, the level-end popup and the level and mission
// flow. The router makes a new one for every entry.
//
// Stand-in: it shows the map of the current universe (the first one when none is chosen)
// under its camera, keeps it in step with every save and stands the portrait at the player's
// level; a tap on a marker is only logged. Its questions, shop and achievements buttons open
// their popups, kept prewarmed while the map runs. The level popups, the portrait's walk and
// the delayed offers are not part of it.
class WorldMapController final : public Controller<WorldMapController> {
public:
    static constexpr std::string_view TypeName = "WorldMapController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
