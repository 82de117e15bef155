/*
 * Builds a playable Level from a downloaded record, grid by grid; one bad grid throws and the
 * whole level is dropped.
 */
#include "game/Backend/Endpoints/Content/LevelData.h"

#include <stdexcept>

#include "game/Models/CurrencyUtils.h"

namespace Vexo {

std::shared_ptr<Level> LevelData::AsLevel() const {
    if (!crosswords) throw std::invalid_argument("level \"" + identifier + "\" has no \"crosswords\"");
    auto level = std::make_shared<Level>();
    level->Id = identifier;
    level->RewardQuantity = reward_quantity.value_or(0);
    // The view points into reward_type without copying it, so it is valid only while this record
    // lives. A missing type is passed on as an empty optional.
    level->RewardType = CurrencyUtils::FromString(reward_type ? std::optional<std::string_view>(*reward_type)
                                                              : std::optional<std::string_view>());
    level->Type = type;
    for (const auto& data : *crosswords) {
        auto grid = data.AsGrid();
        // Rejected here, with the update, rather than when the player starts the level.
        grid->EnsurePlayable("level \"" + identifier + "\"");
        // Order is kept, and an empty "crosswords" list gives a level without grids.
        level->Grids.push_back(std::move(grid));
    }
    return level;
}

}  // namespace Vexo
