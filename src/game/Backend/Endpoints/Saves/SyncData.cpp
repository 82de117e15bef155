/*
 * Converts between the saved game state and the record exchanged with the progress sync.
 * FromGameState() builds a record from the state, and the two As... methods turn single entries of
 * a record into model objects. IsEmpty() uses FromGameState() on a new state as its yardstick.
 */
#include "game/Backend/Endpoints/Saves/SyncData.h"

#include <algorithm>

#include "engine/data/Json.h"
#include "game/Models/AchievementData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"

namespace Vexo {

std::shared_ptr<GameLevel> SyncData::LevelEntry::AsGameLevel() const {
    auto level = std::make_shared<GameLevel>();
    level->Id = id;
    // Values from a record are forced into range: a percent of 120 becomes 100, a mission step of
    // -1 becomes 0.
    level->BestPercent = std::clamp(best_percent, 0, 100);
    level->BestScore = best_score;
    level->BestVexo = best_vexo;
    level->missionStep = std::clamp(mission_step, 0, 2);
    // A level the server knows as started has had its first-time reward.
    level->ClaimedReward = best_percent > 0;
    return level;
}

std::shared_ptr<AchievementData> SyncData::AchievementEntry::AsAchievementData() const {
    auto data = std::make_shared<AchievementData>();
    data->id = id;
    data->progress = 0;
    data->isAchieved = true;
    return data;
}

SyncData SyncData::FromGameState(GameState& state) {
    SyncData data;
    data.first_sync = false;
    data.bonuses = std::make_shared<Bonuses>();
    data.bonuses->definitions = state.Definitions;
    data.bonuses->bombs = state.Bombs;
    data.bonuses->letters = state.Letters;
    data.bonuses->questions = state.Questions();
    for (const auto& level : state.CompletedLevels) {
        if (!level) continue;
        data.saves.push_back(LevelEntry{level->Id, level->BestScore, level->BestPercent, level->BestVexo,
                                        level->MissionStep()});
    }
    for (const auto& achievement : state.achievementDatas) {
        // Only achieved ones are sent, which is why AsAchievementData() can set isAchieved without
        // a flag in the entry.
        if (achievement && achievement->isAchieved)
            data.achievements.push_back(AchievementEntry{achievement->id});
    }
    return data;
}

bool SyncData::IsEmpty() const {
    SyncData normalised = *this;
    // The flag is the caller's question, not progress: an answer echoing it is still empty.
    normalised.first_sync = false;
    // Only the copy's pointer is replaced, so the record being tested keeps its missing bonuses.
    if (!normalised.bonuses) normalised.bonuses = std::make_shared<Bonuses>();
    GameState fresh;
    const SyncData reference = FromGameState(fresh);
    // Comparing the serialized text covers nested lists and the object behind the bonuses pointer,
    // which a pointer comparison would not.
    return Engine::Json::Serialize(normalised, true) == Engine::Json::Serialize(reference, true);
}

}  // namespace Vexo
