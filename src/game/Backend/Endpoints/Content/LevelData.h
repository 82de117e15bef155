#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/GridData.h"
#include "game/Models/Level.h"

namespace Vexo {

// A level as a content update sends it.
struct LevelData {
    std::string identifier;
    int number = 0;  // read and not used
    std::string type;
    std::optional<std::string> reward_type;
    std::optional<int> reward_quantity;
    std::optional<std::vector<GridData>> crosswords;

    // Throws std::invalid_argument when "crosswords" is missing or a grid cannot be played.
    std::shared_ptr<Level> AsLevel() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("identifier", &LevelData::identifier), Engine::Field("number", &LevelData::number),
            Engine::Field("type", &LevelData::type), Engine::Field("reward_type", &LevelData::reward_type),
            Engine::Field("reward_quantity", &LevelData::reward_quantity),
            Engine::Field("crosswords", &LevelData::crosswords));
    }
};

}  // namespace Vexo
