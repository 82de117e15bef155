#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

class Grid;

// A built-in level's reference to one of the shipped grids, by key. Only Link is used by the
// game; the other members are carried as authored.
struct GridLink {
    std::string Id;
    std::string LevelClassName;
    std::string Link;
    int Difficulty = 0;

    // The grid behind the link, asked of the registered grids provider at each read. Throws
    // when the provider lacks the key.
    std::shared_ptr<Vexo::Grid> Grid() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Id", &GridLink::Id), Engine::Field("LevelClassName", &GridLink::LevelClassName),
            Engine::Field("Link", &GridLink::Link), Engine::Field("Difficulty", &GridLink::Difficulty));
    }
};

}  // namespace Vexo
