/*
 * Answers from the held entries or loads through the catalogue, storing an entry only after its
 * load succeeds, so a failed reload leaves the earlier one in place. The handle is stored beside
 * the asset.
 */
#include "game/Framework/Configs/CatalogConfigProvider.h"

namespace Vexo {

Task<IConfigProvider::Entry> CatalogConfigProvider::LoadConfigCore(std::string key, Engine::AssetType type,
                                                                   bool useCache) {
    if (useCache) {
        if (const auto held = cachedConfigs_.find(key); held != cachedConfigs_.end())
            co_return held->second.entry;
    }
    Engine::AssetHandle<void> handle = Engine::Assets::Catalog().LoadAssetAsync(key, type);
    std::shared_ptr<void> asset = co_await handle.Task();
    Held held{Entry{type.id, std::move(asset)}, handle};
    cachedConfigs_.insert_or_assign(key, held);
    co_return held.entry;
}

}  // namespace Vexo
