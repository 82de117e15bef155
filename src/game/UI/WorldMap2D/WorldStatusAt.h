#pragma once

#include <memory>

#include "game/Models/GameState.h"
#include "game/Models/GameWorldStatus.h"

namespace Vexo {

// The saved status of the world at `index` of the current universe. A position the universe
// does not hold reads as Hidden (logged), so a stale renderer draws nothing rather than fail.
GameWorldStatus WorldStatusAt(GameState& save, int index);

}  // namespace Vexo
