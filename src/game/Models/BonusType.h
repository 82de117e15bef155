#pragma once

#include <string>

namespace Vexo {

// The in-level bonuses, as a set of flags: a mask says which are offered or free.
enum class BonusType { None = 0, Definition = 1, Letter = 2, Bomb = 4 };

constexpr BonusType operator|(BonusType a, BonusType b) {
    return static_cast<BonusType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BonusType operator&(BonusType a, BonusType b) {
    return static_cast<BonusType>(static_cast<int>(a) & static_cast<int>(b));
}
// Whether every flag of `flag` is set in `mask` (None is in every mask).
constexpr bool HasFlag(BonusType mask, BonusType flag) {
    return (static_cast<int>(mask) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// The member's name for log lines and analytics; a combined mask prints as its number.
std::string BonusTypeName(BonusType type);

}  // namespace Vexo
