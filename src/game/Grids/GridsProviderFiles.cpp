/*
 * Loads the labelled text assets, parses each into a Grid and puts the finished map in place at
 * the end. Nothing is caught here, so a load or parse error ends the task and leaves `grids_` as
 * it was.
 */
#include "game/Grids/GridsProviderFiles.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/data/Json.h"
#include "game/Debug.h"

namespace Vexo {

Task<bool> GridsProviderFiles::InitAsync(Progress progress, CancellationToken cancellation) {
    auto handles = co_await Engine::Assets::Catalog().LoadAllWithLabelAsync<Engine::TextAsset>(
        std::string(gridLabel), progress, cancellation);

    std::vector<std::pair<std::string, std::string>> texts;
    for (auto& handle : handles) {
        // The strings are copied out, so parsing needs neither the asset nor its handle. A handle
        // without a result is skipped.
        if (const auto asset = handle.Result()) texts.emplace_back(asset->name, asset->text);
        handle.Release();
    }
    GridMap map;
    for (const auto& [name, text] : texts) {
        if (IsDebugging) Debug::Log("[GridsProviderFiles] " + name + " json=" + text);
        // When two assets share a name, the one parsed last stays.
        map[name] = std::make_shared<Grid>(Engine::Json::Deserialize<Grid>(text, true));
    }
    grids_ = std::move(map);
    co_return true;
}

std::shared_ptr<Grid> GridsProviderFiles::Get(std::string_view key) const {
    return Lookup(GetAll(), key);
}

}  // namespace Vexo
