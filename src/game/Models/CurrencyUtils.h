#pragma once

#include <optional>
#include <string_view>

#include "game/Models/Currency.h"

namespace Vexo {

class CurrencyUtils {
public:
    // "questions", "definition", "bomb", "letter" by exact text; anything else, an absent text
    // included, is None.
    static Currency FromString(std::optional<std::string_view> text);
};

}  // namespace Vexo
