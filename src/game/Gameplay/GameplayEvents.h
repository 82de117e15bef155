#pragma once

#include "engine/core/Event.h"
#include "game/Models/AchievementType.h"

namespace Vexo {

// What the level rules ask of the screens around a level (the settings overlay, the
// achievements), which subscribe at start-up. One shared object for the run.
struct GameplayEvents {
    // True: show the settings overlay again; false: put it away.
    Engine::Event<bool> OnSettingsVisibilityRequested;
    // One step of progress for every achievement of the type.
    Engine::Event<AchievementType> OnAchievementProgress;
};

}  // namespace Vexo
