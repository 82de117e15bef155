/*
 * Turns a position in the shared current universe into a world id, then asks the save for that
 * id's status.
 */
#include "game/UI/WorldMap2D/WorldStatusAt.h"

#include <fmt/format.h>

#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"

namespace Vexo {

GameWorldStatus WorldStatusAt(GameState& save, int index) {
    const auto level = SharedData::Get<LevelSharedData>();
    const auto universe = level ? level->CurrentUniverse : nullptr;
    // Order matters: the universe is tested before its worlds are read, and the range before
    // indexing. With three worlds, index 3 stops at the size test.
    if (!universe || index < 0 || static_cast<std::size_t>(index) >= universe->Worlds().size() ||
        !universe->Worlds()[static_cast<std::size_t>(index)]) {
        Debug::LogWarning(fmt::format("[WorldMap] no world at position {} of the current universe", index));
        return GameWorldStatus::Hidden;
    }
    return save.GetGameWorldStatus(universe->Worlds()[static_cast<std::size_t>(index)]->Id);
}

}  // namespace Vexo
