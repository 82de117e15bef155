#pragma once

#include "game/Gameplay/IGameplayStatesService.h"

namespace Vexo {

// The tutorials of levels 1 to 5: while tutorials are on and such a level has no result yet,
// it is played on the first world's level of that number with its tutorial state; any other
// level gets the normal states. Holds no state.
class TutorialStates final : public IGameplayStatesService {
public:
    static constexpr int LastTutorialLevel = 5;

    void ResolveSpecialGameplayStates(GameState& save, int levelIntID, bool& anySpecial) override;
};

}  // namespace Vexo
