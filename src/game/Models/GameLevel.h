#pragma once

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/SerializableDateTime.h"

namespace Vexo {

// The saved result of one played level.
struct GameLevel {
    std::string Id;
    int BestScore = 0;
    // 0 to 100.
    int BestPercent = 0;
    // Won once with the finishing move; for a mission, all three grids won.
    bool BestVexo = false;
    bool ClaimedReward = false;
    // Mission grids already won; read through MissionStep(), which keeps it within 0..2.
    int missionStep = 0;
    SerializableDateTime LastTimePlayed;

    int MissionStep() const { return std::clamp(missionStep, 0, 2); }
    void SetMissionStep(int value) { missionStep = value; }
    int LevelNum() const;
    int Stars() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Id", &GameLevel::Id),
                               Engine::Field("BestScore", &GameLevel::BestScore),
                               Engine::Field("BestPercent", &GameLevel::BestPercent),
                               Engine::Field("BestVexo", &GameLevel::BestVexo),
                               Engine::Field("ClaimedReward", &GameLevel::ClaimedReward),
                               Engine::Field("missionStep", &GameLevel::missionStep),
                               Engine::Field("LastTimePlayed", &GameLevel::LastTimePlayed));
    }
};

}  // namespace Vexo
