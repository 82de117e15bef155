/*
 * Maps a reward text to its Currency by exact, case-sensitive comparison, so "Bomb" with a capital
 * gives None.
 */
#include "game/Models/CurrencyUtils.h"

namespace Vexo {

Currency CurrencyUtils::FromString(std::optional<std::string_view> text) {
    if (!text) return Currency::None;
    if (*text == "questions") return Currency::Questions;
    if (*text == "definition") return Currency::Definition;
    if (*text == "bomb") return Currency::Bomb;
    if (*text == "letter") return Currency::Letter;
    return Currency::None;
}

}  // namespace Vexo
