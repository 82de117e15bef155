#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// The tutorial overlays of the level screen. A caller keeps the overlay while its tutorial
// step runs and disposes it when the step ends.
//
// Stand-in: spawns the overlay view of the bonus by its class name; what the overlay shows
// is the view's.
class TutorialModule {
public:
    // The overlay of one bonus kind ("TutorialBonusBombView", ...); none for any other value.
    static Task<std::optional<DisposableAction>> Bonus(BonusType bonus);
    // The overlay that points at the finishing-move button ("TutorialVexoerView"); none, with
    // an error line, when the level screen has no such overlay.
    static Task<std::optional<DisposableAction>> Vexoer();
};

}  // namespace Vexo
