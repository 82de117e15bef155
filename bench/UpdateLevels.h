#pragma once

#include <string>
#include <vector>

#include "game/Backend/Endpoints/Content/LevelData.h"

namespace Vexo::Bench {

// A playable level of a content update: one small grid ("mer" and "me" from one M).
inline LevelData SmallLevel(int id) {
    LevelData level;
    level.identifier = "level_" + std::to_string(id);
    level.type = "Step1";
    level.reward_type = "questions";
    level.reward_quantity = 5;
    GridData grid;
    grid.letters = std::vector<std::string>{"m", "e", "r"};
    grid.words =
        std::vector<WordData>{{"mer", 1, 1, 1, "la grande bleue", ""}, {"me", 1, 1, 0, "pronom", ""}};
    level.crosswords = std::vector<GridData>{grid};
    return level;
}

}  // namespace Vexo::Bench
