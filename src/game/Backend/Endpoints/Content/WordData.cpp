/*
 * Converts one downloaded word into a GridWord, translating the numeric direction into the game's
 * direction text.
 */
#include "game/Backend/Endpoints/Content/WordData.h"

#include "game/Models/DirectionStrings.h"

namespace Vexo {

std::shared_ptr<GridWord> WordData::AsGridWord() const {
    const Direction dir = direction == 0   ? Direction::Vertical
                          : direction == 1 ? Direction::Horizontal
                                           : Direction::Unknown;
    // Column and row go over as sent, still counted from 1.
    return std::make_shared<GridWord>(word, col, row, std::string(DirectionStrings::GetString(dir)),
                                      definition1, definition2);
}

}  // namespace Vexo
