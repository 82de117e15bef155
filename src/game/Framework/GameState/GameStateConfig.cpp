/*
 * Hands out starting states as fresh copies, so changes made by play or by the debug unlocks never
 * reach the authored templates.
 */
#include "game/Framework/GameState/GameStateConfig.h"

#include <cstdint>

#include "engine/data/Json.h"
#include "game/Debug.h"
#include "game/Models/LevelNumHelper.h"

namespace Vexo {

std::shared_ptr<GameState> GameStateConfig::DebugOptions::Apply(std::shared_ptr<GameState> state) const {
    if (!Enabled || !state) return state;
    // With UnlockFrom 3 and UnlockTo 6, levels 3, 4 and 5 are visited; if 4 already has an entry,
    // it keeps its own score. An empty or reversed range unlocks nothing.
    for (std::int64_t i = UnlockFrom; i < UnlockTo; ++i) {
        const int num = static_cast<int>(i);
        const bool present =
            state->FindLevel([num](const GameLevel& level) { return level.LevelNum() == num; }) != nullptr;
        if (!present) {
            state->CompleteLevel(LevelNumHelper::CreateLevelId(num), LevelData.BestScore,
                                 LevelData.BestPercent, LevelData.BestVexo);
        }
    }
    return state;
}

std::shared_ptr<GameState> GameStateConfig::CopyState(const GameState& state) {
    // Both calls pass the same flag, so the text is read back in the form it was written.
    const auto text = Engine::Json::Serialize(state, true);
    return std::make_shared<GameState>(Engine::Json::Deserialize<GameState>(text, true));
}

std::shared_ptr<GameState> GameStateConfig::GetEmptyGameState() const {
    return CopyState(emptyGameState);
}

std::shared_ptr<GameState> GameStateConfig::GetInitialGameState() const {
    if (Debug::isDebugBuild) return debugOptions.Apply(CopyState(debugGameState));
    return CopyState(releaseGameState);
}

}  // namespace Vexo
