#pragma once

namespace Vexo {

// The in-level bonuses, as a set of flags.
enum class BonusType { None = 0, Definition = 1, Letter = 2, Bomb = 4 };

constexpr BonusType operator|(BonusType a, BonusType b) {
    return static_cast<BonusType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Vexo
