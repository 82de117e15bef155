/*
 * Answers questions about a level from its stored fields: its number is parsed from Id, links win
 * over inline grids, and a Type that matches none of the three names exactly becomes Unknown.
 */
#include "game/Models/Level.h"

#include "game/Models/LevelNumHelper.h"

namespace Vexo {

int Level::LevelNum() const {
    return LevelNumHelper::GetLevelNum(Id);
}

std::vector<std::shared_ptr<Grid>> Level::GetGrids() const {
    if (GridLinks.empty()) return Grids;
    std::vector<std::shared_ptr<Grid>> grids;
    grids.reserve(GridLinks.size());
    for (const auto& link : GridLinks) grids.push_back(link.Grid());
    return grids;
}

LevelType Level::GetLevelType() const {
    if (Type == Step1) return LevelType::Step1;
    if (Type == Step2) return LevelType::Step2;
    if (Type == Mission) return LevelType::Mission;
    return LevelType::Unknown;
}

}  // namespace Vexo
