#pragma once

namespace Vexo {

// The kinds of reward a level or a pack can grant. Saved as numbers.
enum class Currency { None = 0, Questions = 1, Definition = 2, Bomb = 3, Letter = 4 };

}  // namespace Vexo
