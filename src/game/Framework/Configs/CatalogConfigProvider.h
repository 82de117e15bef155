#pragma once

#include <map>
#include <string>

#include "game/Framework/Configs/IConfigProvider.h"

namespace Vexo {

// The registered IConfigProvider over the engine's asset catalogue (Engine::Assets). Loaded
// assets are kept for the whole run and never released.
class CatalogConfigProvider final : public IConfigProvider {
protected:
    Task<Entry> LoadConfigCore(std::string key, Engine::AssetType type, bool useCache) override;

private:
    struct Held {
        Entry entry;
        Engine::AssetHandle<void> handle;
    };
    std::map<std::string, Held, std::less<>> cachedConfigs_;
};

}  // namespace Vexo
