#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/data/Fields.h"
#include "game/Models/Currency.h"
#include "game/Models/GridLink.h"
#include "game/Models/LevelType.h"

namespace Vexo {

class Grid;

// One level marker of a world. Built-in levels reference their grids by key (GridLinks);
// downloaded levels carry their grids inline (Grids).
struct Level {
    static constexpr std::string_view Step1 = "Step1";
    static constexpr std::string_view Step2 = "Step2";
    static constexpr std::string_view Mission = "Mission";

    std::string Id;  // "level_" + the level number
    Currency RewardType = Currency::None;
    int RewardQuantity = 0;
    std::string Type;  // Step1, Step2 or Mission
    Vector2Int Position;
    std::vector<GridLink> GridLinks;
    std::vector<std::shared_ptr<Grid>> Grids;

    // The linked grids (GridLink::Grid) when there are links, else the inline grids (empty
    // when there are none).
    std::vector<std::shared_ptr<Grid>> GetGrids() const;
    int LevelNum() const;
    LevelType GetLevelType() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Id", &Level::Id), Engine::Field("RewardType", &Level::RewardType),
            Engine::Field("RewardQuantity", &Level::RewardQuantity), Engine::Field("Type", &Level::Type),
            Engine::Field("Position", &Level::Position), Engine::Field("GridLinks", &Level::GridLinks),
            Engine::Field("Grids", &Level::Grids));
    }
};

}  // namespace Vexo
