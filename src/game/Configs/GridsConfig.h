#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/data/Fields.h"
#include "game/Models/Grid.h"

namespace Vexo {

// The configuration asset of the built-in grids, keyed by the names the catalogue's grid
// links use.
struct GridsConfig {
    struct GridEntry {
        std::string Id;  // the grid key
        std::shared_ptr<Vexo::Grid> Grid;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("Id", &GridEntry::Id),
                                   Engine::Field("Grid", &GridEntry::Grid));
        }
    };

    std::vector<GridEntry> Grids;

    // The authoring action: replaces Grids with the grid text assets labelled "Grids", one entry
    // per asset in name order. The game itself never runs it.
    Task<> Fill();

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Grids", &GridsConfig::Grids)); }
};

}  // namespace Vexo
