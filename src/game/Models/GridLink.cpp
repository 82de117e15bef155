/*
 * Resolves a link's key through one program-wide grid source, which has to be set before the first
 * lookup.
 */
#include "game/Models/GridLink.h"

#include <stdexcept>
#include <utility>

namespace Vexo {

namespace {

GridLink::GridSource& Source() {
    // Built empty on first use, so static initialisation order does not matter.
    static GridLink::GridSource source;
    return source;
}

}  // namespace

void GridLink::SetGridSource(GridSource source) {
    Source() = std::move(source);
}

std::shared_ptr<Grid> GridLink::Grid() const {
    const auto& source = Source();
    if (!source) throw std::out_of_range("[GridLink] No grids are loaded to find \"" + Link + "\" in");
    return source(Link);
}

}  // namespace Vexo
