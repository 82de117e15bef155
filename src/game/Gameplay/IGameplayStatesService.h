#pragma once

namespace Vexo {

class GameState;

// Decides, before a level starts, which step states it plays with.
class IGameplayStatesService {
public:
    virtual ~IGameplayStatesService() = default;

    // Installs the step states of level number `levelIntID` in the shared level record (and
    // may replace its level); `anySpecial` tells whether a tutorial state was installed.
    virtual void ResolveSpecialGameplayStates(GameState& save, int levelIntID, bool& anySpecial) = 0;
};

}  // namespace Vexo
