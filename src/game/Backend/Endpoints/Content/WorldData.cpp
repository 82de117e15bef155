/*
 * Builds a World from a downloaded record. The status and ui are not carried over; UpdateConfig
 * reads the art separately.
 */
#include "game/Backend/Endpoints/Content/WorldData.h"

#include <stdexcept>

namespace Vexo {

std::shared_ptr<World> WorldData::AsWorld() const {
    if (!identifier) throw std::invalid_argument("a world of the update has no \"identifier\"");
    const std::string& id = *identifier;
    if (!levels) throw std::invalid_argument("world \"" + id + "\" has no \"levels\"");
    if (!chest) throw std::invalid_argument("world \"" + id + "\" has no \"chest\"");
    auto world = std::make_shared<World>();
    world->Id = id;
    world->Chest = chest->AsChest();
    world->Levels.reserve(levels->size());
    // An exception from any level leaves this method, so no partly filled world is returned.
    for (const auto& level : *levels) world->Levels.push_back(level.AsLevel());
    return world;
}

}  // namespace Vexo
