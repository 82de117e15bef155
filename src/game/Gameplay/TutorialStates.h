#pragma once

#include "game/Gameplay/IGameplayStatesService.h"

namespace Vexo {

// Stand-in: it holds no tutorial rule, fetches no service and keeps no state.
class TutorialStates final : public IGameplayStatesService {};

}  // namespace Vexo
