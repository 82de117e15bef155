/*
 * Derives a saved level's number from its Id, and its stars from the best percent and
 * finishing-move flag.
 */
#include "game/Models/GameLevel.h"

#include "game/Models/LevelNumHelper.h"
#include "game/Models/StarsHelper.h"

namespace Vexo {

int GameLevel::LevelNum() const {
    return LevelNumHelper::GetLevelNum(Id);
}

int GameLevel::Stars() const {
    return StarsHelper::GetStars(BestPercent, BestVexo);
}

}  // namespace Vexo
