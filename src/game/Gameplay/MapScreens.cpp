/*
 * Keeps the two map screens' types from start-up on and routes to them through the router service.
 */
#include "game/Gameplay/MapScreens.h"

#include <optional>
#include <stdexcept>

#include "game/Framework/Services.h"

namespace Vexo {
namespace {

// A function-local static is built on first use, so SetTypes works at any point of start-up; a
// later SetTypes replaces the earlier types.
std::optional<MapScreens::Types>& Registered() {
    static std::optional<MapScreens::Types> types;
    return types;
}

const MapScreens::Types& Require() {
    if (!Registered()) throw std::logic_error("[MapScreens] The map screens were not handed over");
    return *Registered();
}

}  // namespace

void MapScreens::SetTypes(Types types) {
    Registered() = std::move(types);
}

void MapScreens::RouteToWorldMap() {
    const auto& types = Require();
    Services::GetService<IRouter>()->RouteTo(types.WorldMap);
}

void MapScreens::RouteToUniverseSelect() {
    const auto& types = Require();
    Services::GetService<IRouter>()->RouteTo(types.UniverseSelect);
}

}  // namespace Vexo
