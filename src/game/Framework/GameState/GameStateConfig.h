#pragma once

#include <memory>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"

namespace Vexo {

// The authored starting states, loaded by its class name "GameStateConfig": the state of a
// new installation (and after an account reset), and the seeds of a new backend account.
class GameStateConfig {
public:
    // Unlocks a range of levels in the debug seed, for testers.
    struct DebugOptions {
        // Its score, percent and finishing flag are given to every unlocked level.
        GameLevel LevelData;
        int UnlockFrom = 0;
        // Exclusive.
        int UnlockTo = 0;
        bool Enabled = false;

        // Completes every level of the range that has no entry yet; answers the same state.
        std::shared_ptr<GameState> Apply(std::shared_ptr<GameState> state) const;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("LevelData", &DebugOptions::LevelData),
                                   Engine::Field("UnlockFrom", &DebugOptions::UnlockFrom),
                                   Engine::Field("UnlockTo", &DebugOptions::UnlockTo),
                                   Engine::Field("Enabled", &DebugOptions::Enabled));
        }
    };

    DebugOptions debugOptions;
    GameState debugGameState;
    GameState releaseGameState;
    GameState emptyGameState;

    // A deep copy through the saved form: it shares nothing with the template.
    static std::shared_ptr<GameState> CopyState(const GameState& state);
    std::shared_ptr<GameState> GetEmptyGameState() const;
    // The seed of an account the backend has just created: the debug state (with its unlocked
    // levels) in development builds, the release state otherwise.
    std::shared_ptr<GameState> GetInitialGameState() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("debugOptions", &GameStateConfig::debugOptions),
                               Engine::Field("debugGameState", &GameStateConfig::debugGameState),
                               Engine::Field("releaseGameState", &GameStateConfig::releaseGameState),
                               Engine::Field("emptyGameState", &GameStateConfig::emptyGameState));
    }
};

}  // namespace Vexo
