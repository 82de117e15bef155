#pragma once

#include "game/Framework/Router/IRouter.h"

namespace Vexo {

// The screens a level or a mission visit goes back to: the world map and universe selection.
// They stand on the screens' floor, above the level rules, so the application entry hands
// their types over at start-up and the level rules route through here.
class MapScreens {
public:
    struct Types {
        RoutedControllerType WorldMap;
        RoutedControllerType UniverseSelect;
    };
    static void SetTypes(Types types);

    // Routes through the registered IRouter. Before the types are handed over there is no
    // screen to go to: that throws (std::logic_error), and the router's fallback takes over.
    static void RouteToWorldMap();
    static void RouteToUniverseSelect();
};

}  // namespace Vexo
