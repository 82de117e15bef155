/*
 * Loads the GridsConfig asset, checks its entries and turns the list into the map that lookups
 * read. One bad entry rejects the whole set: BuildMap throws, InitAsync logs the reason and
 * returns false, and `config_` is not assigned. InitAsync has to succeed before Get can find a
 * grid.
 */
#include "game/Grids/GridsProviderConfig.h"

#include <stdexcept>

#include "game/Configs/GridsConfig.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

IGridsProvider::GridMap BuildMap(const GridsConfig& asset) {
    IGridsProvider::GridMap map;
    for (const auto& entry : asset.Grids) {
        if (entry.Id.empty()) throw std::invalid_argument("a grid entry has no key");
        if (!entry.Grid) throw std::invalid_argument("grid \"" + entry.Id + "\" is empty");
        entry.Grid->EnsurePlayable("grid \"" + entry.Id + "\"");
        // `emplace` leaves an existing key alone and reports false, which is how a repeated id is
        // noticed. The map shares each Grid with the asset instead of copying it.
        if (!map.emplace(entry.Id, entry.Grid).second) {
            throw std::invalid_argument("grid key \"" + entry.Id + "\" is used twice");
        }
    }
    return map;
}

}  // namespace

Task<bool> GridsProviderConfig::InitAsync(Progress, CancellationToken) {
    try {
        const auto asset = co_await Services::GetService<IConfigProvider>()->LoadConfigAsync<GridsConfig>();
        if (!asset) throw std::invalid_argument("the GridsConfig asset is missing");
        config_ = BuildMap(*asset);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[GridsProviderConfig] the built-in grids cannot be used: ") + e.what());
        co_return false;
    }
    co_return true;
}

std::shared_ptr<Grid> GridsProviderConfig::Get(std::string_view key) const {
    return Lookup(GetAll(), key);
}

}  // namespace Vexo
