#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/core/TypeName.h"

namespace Vexo {

// Loads an editor-authored configuration asset of a class from the asset catalogue and keeps
// it. Callers pass no key, so each asset loads once per run under its class name.
//
// The template is the interface callers use; implementations and test doubles override the
// type-erased core below.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    // The asset under `key` (the simple class name of T when empty). With `useCache`, an asset
    // already held under the key is the answer; otherwise it is loaded again and replaces the
    // held one. A held entry of another type answers none. A catalogue failure fails the task.
    template <Engine::AssetKind T>
    Task<std::shared_ptr<T>> LoadConfigAsync(std::string key = {}, bool useCache = true) {
        if (key.empty()) key = std::string(SimpleTypeName<T>());
        return Typed<T>(LoadConfigCore(std::move(key), Engine::AssetType::Of<T>(), useCache));
    }

protected:
    struct Entry {
        TypeId type = TypeId::Of<void>();
        std::shared_ptr<void> asset;
    };
    virtual Task<Entry> LoadConfigCore(std::string key, Engine::AssetType type, bool useCache) = 0;

private:
    template <class T>
    static Task<std::shared_ptr<T>> Typed(Task<Entry> load) {
        const Entry entry = co_await load;
        if (!(entry.type == TypeId::Of<T>())) co_return nullptr;
        co_return std::static_pointer_cast<T>(entry.asset);
    }
};

}  // namespace Vexo
