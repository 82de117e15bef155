/*
 * Turns a bonus flag into its name; a mask such as Definition | Bomb matches no case and prints as
 * 5.
 */
#include "game/Models/BonusType.h"

namespace Vexo {

std::string BonusTypeName(BonusType type) {
    switch (type) {
        case BonusType::None:
            return "None";
        case BonusType::Definition:
            return "Definition";
        case BonusType::Letter:
            return "Letter";
        case BonusType::Bomb:
            return "Bomb";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Vexo
