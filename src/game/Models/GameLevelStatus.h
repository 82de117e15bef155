/*
 * Lists level states by rising progress; GameState compares them with >, so their order matters.
 */
#pragma once

namespace Vexo {

enum class GameLevelStatus {
    Locked = 0,
    NotStarted = 1,
    Incomplete = 2,
    HalfComplete = 3,
    Complete = 4,
    Vexoed = 5
};

}  // namespace Vexo
