#pragma once

#include "game/Gameplay/IGameplayStatesService.h"

namespace Vexo {

// Stand-in: the tutorial rules are built by the gameplay issue. It fetches no service and
// keeps no state.
class TutorialStates final : public IGameplayStatesService {};

}  // namespace Vexo
