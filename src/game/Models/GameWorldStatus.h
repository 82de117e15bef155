/*
 * Orders a world's states from Hidden, the value-initialised default, to Completed.
 */
#pragma once

namespace Vexo {

enum class GameWorldStatus { Hidden = 0, ShownEmpty = 1, ShownFull = 2, Completed = 3 };

}  // namespace Vexo
