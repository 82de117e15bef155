/*
 * A two-state answer whose value-initialised default is Locked.
 */
#pragma once

namespace Vexo {

enum class GameUniverseStatus { Locked = 0, Unlocked = 1 };

}  // namespace Vexo
