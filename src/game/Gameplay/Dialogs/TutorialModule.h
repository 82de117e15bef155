#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// The tutorial overlays of the level screen. A caller keeps the overlay while its tutorial
// step runs and disposes it when the step ends. The overlays are spawned by their class
// name: the level rules do not know the screen's classes. An overlay that cannot be spawned
// is logged and answered as none, so a lesson goes on without its arrow.
class TutorialModule {
public:
    // The overlay of one bonus kind ("TutorialBonusBombView", ...); none for any other value.
    static Task<std::optional<DisposableAction>> Bonus(BonusType bonus);
    // The overlay that points at the finishing-move button ("TutorialVexoerView").
    static Task<std::optional<DisposableAction>> Vexoer();
};

}  // namespace Vexo
