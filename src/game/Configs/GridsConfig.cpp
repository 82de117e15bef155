/*
 * Rebuilds the grid list from the provider's grids and swaps it in last, so a failed load leaves
 * the old list.
 */
#include "game/Configs/GridsConfig.h"

#include "game/Grids/GridsProviderFiles.h"

namespace Vexo {

Task<> GridsConfig::Fill() {
    GridsProviderFiles files;
    co_await files.InitAsync(nullptr, CancellationToken{});
    std::vector<GridEntry> entries;
    for (const auto& [name, grid] : *files.GetAll()) entries.push_back(GridEntry{name, grid});
    Grids = std::move(entries);
}

}  // namespace Vexo
