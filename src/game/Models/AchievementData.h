/*
 * Holds the saved progress and achieved flag for one achievement id, and lists these fields for
 * serialisation under their member names.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// Progress towards one achievement of the catalogue.
struct AchievementData {
    std::string id;
    int progress = 0;
    bool isAchieved = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("id", &AchievementData::id),
                               Engine::Field("progress", &AchievementData::progress),
                               Engine::Field("isAchieved", &AchievementData::isAchieved));
    }
};

}  // namespace Vexo
