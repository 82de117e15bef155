#pragma once

namespace Vexo {

class GameState;

// One value of the previous edition's saves, read from its file, that knows how it merges
// into the player's state.
class ILegacySaveData {
public:
    virtual ~ILegacySaveData() = default;
    virtual void Apply(GameState& state) = 0;
};

}  // namespace Vexo
