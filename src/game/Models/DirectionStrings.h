#pragma once

#include <string_view>

#include "game/Models/Direction.h"

namespace Vexo {

// The texts a grid word stores for its direction.
class DirectionStrings {
public:
    static constexpr std::string_view Vertical = "V";
    static constexpr std::string_view Horizontal = "H";

    static std::string_view GetString(Direction direction);
    // Exact text; anything else is Unknown.
    static Direction GetDirection(std::string_view text);
};

}  // namespace Vexo
