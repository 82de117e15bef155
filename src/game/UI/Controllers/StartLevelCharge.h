#pragma once

#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Models/GameLevelStatus.h"
#include "game/Models/LevelType.h"

namespace Vexo {

// What starting a level costs in questions. A first step-1 play pays nothing at the start: its
// first question is charged instead (the promise). A replay pays the replay price, a step-2
// level its own price, and a replay a friend granted is free but for that first question.
struct StartLevelCharge {
    // Questions the stock must hold for the start.
    int price = 0;
    // Questions taken from the stock at the start.
    int payNow = 0;
    // Step-1 levels only: the level's first question costs one.
    bool promisedToPayOneQuestion = false;
    bool isReplay = false;

    static StartLevelCharge For(LevelType type, GameLevelStatus status, bool isFreeStart,
                                const IGameplayConfig::IRulesConfig& rules);
};

}  // namespace Vexo
