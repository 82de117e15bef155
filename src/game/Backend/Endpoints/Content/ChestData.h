/*
 * Carries four reward counts from update JSON into the game's own Chest, with Fields tying keys to
 * members and AsChest copying the values.
 */
#pragma once

#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/Chest.h"

namespace Vexo {

// A world's chest rewards as a content update sends them.
struct ChestData {
    int questions = 0;
    int definitions = 0;
    int letters = 0;
    int bombs = 0;

    // Builds a fresh Chest by value; WorldData::AsWorld stores it in the world.
    Chest AsChest() const {
        Chest chest;
        chest.QuestionsReward = questions;
        chest.DefinitionsReward = definitions;
        chest.LettersReward = letters;
        chest.BombsReward = bombs;
        return chest;
    }

    // A further reward needs an entry here as well as a copy in AsChest.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("questions", &ChestData::questions),
                               Engine::Field("definitions", &ChestData::definitions),
                               Engine::Field("letters", &ChestData::letters),
                               Engine::Field("bombs", &ChestData::bombs));
    }
};

}  // namespace Vexo
