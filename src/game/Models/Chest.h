#pragma once

#include <tuple>

#include "engine/core/Vector2Int.h"
#include "engine/data/Fields.h"

namespace Vexo {

// The chest of one world: where it stands on the map and what opening it grants.
struct Chest {
    Vector2Int Position;
    int QuestionsReward = 0;
    int DefinitionsReward = 0;
    int LettersReward = 0;
    int BombsReward = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Position", &Chest::Position),
                               Engine::Field("QuestionsReward", &Chest::QuestionsReward),
                               Engine::Field("DefinitionsReward", &Chest::DefinitionsReward),
                               Engine::Field("LettersReward", &Chest::LettersReward),
                               Engine::Field("BombsReward", &Chest::BombsReward));
    }
};

}  // namespace Vexo
