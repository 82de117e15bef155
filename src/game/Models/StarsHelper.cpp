/*
 * Maps a percentage to stars; vexo matters only from 70.
 */
#include "game/Models/StarsHelper.h"

namespace Vexo {

int StarsHelper::GetStars(int percent, bool vexo) {
    if (percent < 50) return 0;
    if (percent < 70) return 1;
    return vexo ? 3 : 2;
}

}  // namespace Vexo
