#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"

namespace Vexo {

class GameState;
struct GameLevel;
struct AchievementData;

// The progress record exchanged with the backend's progress sync: sent in field style,
// answered in the general style under the same keys.
struct SyncData {
    struct Bonuses {
        int definitions = 0;
        int bombs = 0;
        int letters = 0;
        int questions = 0;

        static constexpr auto Fields() {
            return std::make_tuple(
                Engine::Field("definitions", &Bonuses::definitions), Engine::Field("bombs", &Bonuses::bombs),
                Engine::Field("letters", &Bonuses::letters), Engine::Field("questions", &Bonuses::questions));
        }
    };

    struct LevelEntry {
        std::string id;
        int best_score = 0;
        int best_percent = 0;
        bool best_vexo = false;
        int mission_step = 0;

        // A level the state does not have yet, as the answer describes it.
        std::shared_ptr<GameLevel> AsGameLevel() const;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("id", &LevelEntry::id),
                                   Engine::Field("best_score", &LevelEntry::best_score),
                                   Engine::Field("best_percent", &LevelEntry::best_percent),
                                   Engine::Field("best_vexo", &LevelEntry::best_vexo),
                                   Engine::Field("mission_step", &LevelEntry::mission_step));
        }
    };

    struct AchievementEntry {
        std::string id;

        std::shared_ptr<AchievementData> AsAchievementData() const;

        static constexpr auto Fields() { return std::make_tuple(Engine::Field("id", &AchievementEntry::id)); }
    };

    bool first_sync = false;
    // None when the answer has no "bonuses" object.
    std::shared_ptr<Bonuses> bonuses;
    std::vector<LevelEntry> saves;
    std::vector<AchievementEntry> achievements;

    static SyncData FromGameState(GameState& state);

    // True when the record carries no progress at all: the same as the record of a brand-new
    // state, whatever its first_sync. A missing bonuses object counts as all zero.
    bool IsEmpty() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("first_sync", &SyncData::first_sync), Engine::Field("bonuses", &SyncData::bonuses),
            Engine::Field("saves", &SyncData::saves), Engine::Field("achievements", &SyncData::achievements));
    }
};

}  // namespace Vexo
