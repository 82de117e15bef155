/*
 * Clears the play state in nested steps, the universe reset including the level reset and that one
 * the score reset, and derives the stars on demand.
 */
#include "game/Models/LevelSharedData.h"

#include "game/Models/StarsHelper.h"

namespace Vexo {

int LevelSharedData::Stars() const {
    return StarsHelper::GetStars(Percent, Vexo);
}

void LevelSharedData::ResetUniverse() {
    ResetLevel();
    CurrentUniverse.reset();
}

void LevelSharedData::ResetLevel() {
    ResetScore();
    CurrentGrid.reset();
    CurrentRuntimeGrid.reset();
    CurrentLevel.reset();
}

void LevelSharedData::ResetScore() {
    Vexo = false;
    Score = 0;
    Percent = 0;
}

}  // namespace Vexo
