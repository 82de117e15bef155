#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/time/DateTime.h"
#include "game/LegacySaveData/ILegacySaveData.h"

namespace Vexo {

// The "levels" file: level id (or, for a chest, world id) to the previous edition's record of
// it, in the file's order.
class LevelsLegacyData final : public ILegacySaveData {
public:
    static constexpr std::string_view ClassName = "LevelsLegacyData";
    static constexpr std::string_view ChestOpened = "DatasWorld.chestStatusOpened";

    struct LevelData {
        bool bestVexo = false;
        std::string status;
        std::vector<std::string> foundLetters;
        std::string type;
        std::vector<std::string> allLettersFound;
        bool isRewardGiven = false;
        std::string id;
        int bestScore = 0;
        std::string mission1;
        int bestPercent = 0;
        std::string mission2;
        std::string mission3;
        // A date as 100-nanosecond ticks since 0001-01-01.
        std::int64_t missionTime = 0;
        std::string chestStatus;

        // 2 when the third mission grid was reached, 1 for the second, else 0.
        int MissionStep() const;
        // Whether the record holds any progress on a level (else it can only be a chest).
        bool IsValidLevelSave() const;
        bool IsChestOpened() const { return chestStatus == ChestOpened; }
        Engine::DateTime MissionDate() const { return Engine::DateTime{missionTime}; }

        static constexpr auto Fields() {
            using L = LevelData;
            return std::make_tuple(
                Engine::Field("bestVexo", &L::bestVexo), Engine::Field("status", &L::status),
                Engine::Field("foundLetters", &L::foundLetters), Engine::Field("type", &L::type),
                Engine::Field("allLettersFound", &L::allLettersFound),
                Engine::Field("isRewardGiven", &L::isRewardGiven), Engine::Field("id", &L::id),
                Engine::Field("bestScore", &L::bestScore), Engine::Field("mission1", &L::mission1),
                Engine::Field("bestPercent", &L::bestPercent), Engine::Field("mission2", &L::mission2),
                Engine::Field("mission3", &L::mission3), Engine::Field("missionTime", &L::missionTime),
                Engine::Field("chestStatus", &L::chestStatus));
        }
    };

    // `text` must be a JSON object of level records; throws Engine::JsonError otherwise, and
    // std::out_of_range for a "missionTime" outside the range of dates.
    explicit LevelsLegacyData(std::string_view text);

    // Merges each record into the completed levels (keeping the better result; a claimed
    // reward stays claimed) or the opened chests (a world at most once).
    void Apply(GameState& state) override;

    const std::vector<std::pair<std::string, LevelData>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, LevelData>> entries_;
};

}  // namespace Vexo
