/*
 * Turns a downloaded grid record into a new Grid, converting its words in their given order.
 */
#include "game/Backend/Endpoints/Content/GridData.h"

#include <stdexcept>

namespace Vexo {

std::shared_ptr<Grid> GridData::AsGrid() const {
    // Only absence is refused here; an empty list passes and is left to LevelData's EnsurePlayable
    // call.
    if (!words) throw std::invalid_argument("grid \"" + identifier + "\" has no \"words\"");
    if (!letters) throw std::invalid_argument("grid \"" + identifier + "\" has no \"letters\"");
    std::vector<std::shared_ptr<GridWord>> gridWords;
    gridWords.reserve(words->size());
    for (const auto& word : *words) gridWords.push_back(word.AsGridWord());
    return std::make_shared<Grid>(std::move(gridWords), theme, *letters);
}

}  // namespace Vexo
