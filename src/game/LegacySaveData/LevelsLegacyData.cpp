/*
 * Turns the text of a level map into typed records and merges them into the game state. The
 * constructor does the parsing and the date check, so Apply works only with mission times that are
 * valid ticks. Apply sends each record down one of three paths: no level progress, which is a
 * chest or nothing; a level the state already knows, merged field by field; or a new level.
 */
#include "game/LegacySaveData/LevelsLegacyData.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"

namespace Vexo {

// The furthest mission is tested first, so a record with both mission2 and mission3 at "unlock"
// gives 2, not 1.
int LevelsLegacyData::LevelData::MissionStep() const {
    if (mission3 == "unlock") return 2;
    if (mission2 == "unlock") return 1;
    return 0;
}

// A status of "lock" or an empty one is no progress by itself; any other status is enough, even
// with zero score and percent.
bool LevelsLegacyData::LevelData::IsValidLevelSave() const {
    return bestVexo || (!status.empty() && status != "lock") || bestScore > 0 || bestPercent > 0 ||
           MissionStep() > 0 || missionTime > 0;
}

LevelsLegacyData::LevelsLegacyData(std::string_view text) {
    const auto json = Engine::Json::Parse(text);
    if (!json.is_object()) throw Engine::JsonError("the levels are not a JSON object");
    for (const auto& [key, value] : json.items()) {
        LevelData record;
        Engine::Json::FromJson(value, record, Engine::JsonStyle::General);
        // Checked before the record is stored, because MissionDate later builds a DateTime
        // straight from these ticks.
        if (record.missionTime < Engine::DateTime::MinTicks ||
            record.missionTime > Engine::DateTime::MaxTicks)
            throw std::out_of_range("the mission time of '" + key +
                                    "' is not a date: " + std::to_string(record.missionTime));
        entries_.emplace_back(key, std::move(record));
    }
}

void LevelsLegacyData::Apply(GameState& state) {
    for (const auto& [key, record] : entries_) {
        if (!record.IsValidLevelSave()) {
            if (record.chestStatus.empty()) continue;
            const bool opened = record.IsChestOpened();
            // A chest opened in both editions is one opened chest.
            if (opened && std::ranges::find(state.OpenChestWorlds, key) == state.OpenChestWorlds.end())
                state.OpenChestWorlds.push_back(key);
            Debug::Log(fmt::format("[{}] Chest: {} state={}", ClassName, key, Engine::BoolText(opened)));
            continue;
        }
        const std::string recordJson = Engine::Json::Serialize(record, true, true);
        const Engine::DateTime played = record.MissionDate();
        if (const auto existing = state.GetLevel(key)) {
            // A record with bestVexo counts as 100 percent whatever its own number. With 80 in the
            // state and 60 in the record, the result is 80, or 100 if bestVexo is set.
            existing->BestPercent =
                std::max(existing->BestPercent, record.bestVexo ? 100 : record.bestPercent);
            existing->BestScore = std::max(existing->BestScore, record.bestScore);
            existing->BestVexo = existing->BestVexo || record.bestVexo;
            existing->SetMissionStep(std::max(existing->MissionStep(), record.MissionStep()));
            // The later date wins, and a level without a date takes the record's.
            if (!(existing->LastTimePlayed.HasValue() && existing->LastTimePlayed.Value() > played))
                existing->LastTimePlayed = SerializableDateTime(played);
            // A reward once granted stays granted, or the player could claim it twice.
            existing->ClaimedReward = existing->ClaimedReward || existing->BestPercent > 0 ||
                                      record.bestPercent > 0 || record.bestVexo;
            Debug::Log(
                fmt::format("[{}] Applied {}:{} to existing {}", ClassName, key, recordJson, existing->Id));
            continue;
        }
        // Progress without a positive percent, such as a score of 50 at 0 percent, creates no
        // completed level.
        if (record.bestPercent > 0) {
            auto level = std::make_shared<GameLevel>();
            level->Id = key;
            // The "vexo" status alone is enough here and also lifts the percent: a record at 70
            // with that status is stored as 100.
            level->BestVexo = record.bestVexo || record.status == "vexo";
            level->BestPercent = level->BestVexo ? 100 : record.bestPercent;
            level->BestScore = record.bestScore;
            level->LastTimePlayed = SerializableDateTime(played);
            level->SetMissionStep(record.MissionStep());
            level->ClaimedReward = true;
            state.CompletedLevels.push_back(std::move(level));
        }
        Debug::Log(fmt::format("[{}] Add {}:{}", ClassName, key, recordJson));
    }
    // The whole state holds the player's ids: only development builds print it.
    if (Debug::isDebugBuild)
        Debug::Log(fmt::format("[{}] Result={}", ClassName, Engine::Json::Serialize(state, true)));
}

}  // namespace Vexo
