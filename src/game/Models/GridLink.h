#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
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

    // Answers the grid of a key; throws std::out_of_range for a key it lacks.
    using GridSource = std::function<std::shared_ptr<Vexo::Grid>(std::string_view key)>;

    // Where every link finds its grid: set by whoever loads the catalogue, to the grids it
    // checked the catalogue against.
    static void SetGridSource(GridSource source);

    // The grid behind the link, asked of the grid source at each read. Throws
    // std::out_of_range when the source lacks the key, and before a source is set.
    std::shared_ptr<Vexo::Grid> Grid() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Id", &GridLink::Id), Engine::Field("LevelClassName", &GridLink::LevelClassName),
            Engine::Field("Link", &GridLink::Link), Engine::Field("Difficulty", &GridLink::Difficulty));
    }
};

}  // namespace Vexo
