/*
 * Converts between a Direction and its stored text; a Direction without a text gives an empty
 * view, which GetDirection reads back as Unknown.
 */
#include "game/Models/DirectionStrings.h"

namespace Vexo {

std::string_view DirectionStrings::GetString(Direction direction) {
    switch (direction) {
        case Direction::Vertical:
            return Vertical;
        case Direction::Horizontal:
            return Horizontal;
        default:
            return {};
    }
}

Direction DirectionStrings::GetDirection(std::string_view text) {
    if (text == Vertical) return Direction::Vertical;
    if (text == Horizontal) return Direction::Horizontal;
    return Direction::Unknown;
}

}  // namespace Vexo
