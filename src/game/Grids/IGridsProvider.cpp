/*
 * Gives the providers one lookup whose message tells a call made before loading from an unknown
 * key.
 */
#include "game/Grids/IGridsProvider.h"

#include <stdexcept>

namespace Vexo {

std::shared_ptr<Grid> IGridsProvider::Lookup(const GridMap* grids, std::string_view key) {
    if (!grids)
        throw std::out_of_range("[GridsProvider] no grids are loaded (asked for \"" + std::string(key) +
                                "\")");
    // The map's `std::less<>` lets `find` take the view without building a string.
    const auto it = grids->find(key);
    if (it == grids->end()) throw std::out_of_range("[GridsProvider] no grid \"" + std::string(key) + "\"");
    return it->second;
}

}  // namespace Vexo
