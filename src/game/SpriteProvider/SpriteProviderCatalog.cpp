/*
 * Loads catalogue images through a map from key to asset handle. The first request for a key
 * stores its handle before waiting, so later requests find it and wait for the same load. A
 * cancelled load takes its key out again, while a finished one stays until it is unloaded. Loads
 * hold the map by shared pointer and can finish after the provider is gone.
 */
#include "game/SpriteProvider/SpriteProviderCatalog.h"

#include <exception>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"

namespace Vexo {

Task<std::shared_ptr<Engine::Sprite>> SpriteProviderCatalog::LoadAsync(std::string key,
                                                                       CancellationToken token) {
    return Load(activeObjects_, std::move(key), std::move(token));
}

std::shared_ptr<Engine::Sprite> SpriteProviderCatalog::ImageOf(const Handle& handle) {
    const auto asset = handle.Result();
    return asset ? asset->sprite : nullptr;
}

Task<std::shared_ptr<Engine::Sprite>> SpriteProviderCatalog::Load(std::shared_ptr<Active> active,
                                                                  std::string key, CancellationToken token) {
    if (!active->contains(key)) {
        try {
            auto& catalog = Engine::Assets::Catalog();
            // A key the catalogue does not know leaves no entry, so it is looked up again on the
            // next request.
            if (catalog.Locate(key).empty()) co_return nullptr;
            Handle handle = catalog.LoadAssetAsync<Engine::SpriteAsset>(key);
            (*active)[key] = handle;
            bool canceled = false;
            try {
                // Checked before IsDone, so a token that is already cancelled wins even over a
                // load that finished at once.
                token.ThrowIfCancellationRequested();
                if (!handle.IsDone()) {
                    const auto done = Async::WaitUntil([handle] { return handle.IsDone(); }, token);
                    co_await done;
                }
            } catch (const OperationCanceled&) {
                canceled = true;
            }
            if (canceled) {
                if (handle.IsValid()) handle.Release();
                active->erase(key);
                co_return nullptr;
            }
            if (handle.Status() == Engine::AssetStatus::Failed && handle.OperationException())
                std::rethrow_exception(handle.OperationException());
        } catch (const std::exception& error) {
            // The failed handle stays under the key: later requests answer none at once.
            Debug::LogException(error);
            co_return nullptr;
        }
    }
    // A missing key also ends the wait: when the first request is cancelled and erases it, the
    // waiters answer none.
    const auto pending = [active, key] {
        const auto found = active->find(key);
        return found != active->end() && !found->second.IsDone();
    };
    if (pending()) {
        co_await Async::WaitWhile(pending);
    }
    const auto found = active->find(key);
    co_return found == active->end() ? nullptr : ImageOf(found->second);
}

void SpriteProviderCatalog::Unload(const std::shared_ptr<Engine::Sprite>& sprite) {
    for (auto it = activeObjects_->begin(); it != activeObjects_->end(); ++it) {
        if (ImageOf(it->second) != sprite) continue;
        if (it->second.IsValid()) {
            it->second.Release();
            // The erase invalidates the iterator, which is why the loop is left right after it.
            activeObjects_->erase(it);
        }
        return;
    }
}

void SpriteProviderCatalog::UnloadAll() {
    for (auto& [key, handle] : *activeObjects_) handle.Release();
    activeObjects_->clear();
}

}  // namespace Vexo
