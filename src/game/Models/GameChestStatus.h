/*
 * Names the three states GameState computes for a world's chest.
 */
#pragma once

namespace Vexo {

enum class GameChestStatus { Locked = 0, Unlocked = 1, Empty = 2 };

}  // namespace Vexo
