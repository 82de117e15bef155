/*
 * Names the direction of a grid word, with 0 for unknown.
 */
#pragma once

namespace Vexo {

enum class Direction { Unknown = 0, Vertical = 1, Horizontal = 2 };

}  // namespace Vexo
