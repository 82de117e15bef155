/*
 * Answers an image request from two sources, local files and the asset catalogue, started together
 * under one linked token. The file result is awaited first, and the catalogue's is used only when
 * no file answers. Once the outcome is known, the linked token is cancelled to stop whatever still
 * runs. Unloading goes to both sources.
 */
#include "game/SpriteProvider/UniversalSpriteProvider.h"

#include <exception>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"

namespace Vexo {

UniversalSpriteProvider::UniversalSpriteProvider()
    : catalog_(std::make_shared<SpriteProviderCatalog>()), file_(std::make_shared<SpriteProviderFile>()) {}

Task<std::shared_ptr<Engine::Sprite>> UniversalSpriteProvider::LoadAsync(std::string key,
                                                                         CancellationToken token) {
    return Load(catalog_, file_, std::move(key), std::move(token));
}

Task<std::shared_ptr<Engine::Sprite>> UniversalSpriteProvider::Load(
    std::shared_ptr<SpriteProviderCatalog> catalog, std::shared_ptr<SpriteProviderFile> file, std::string key,
    CancellationToken token) {
    if (IsDebugging) Debug::Log("[" + std::string(ClassName) + "] LoadAsync(" + key + ")");
    CancellationSource linked(token);
    // Both sources run side by side; the catalogue's answer is only taken when no file has it.
    const auto catalogLoad = catalog->LoadAsync(key, linked.Token());
    std::shared_ptr<Engine::Sprite> result;
    std::exception_ptr failure;
    try {
        result = co_await file->LoadAsync(key, linked.Token());
        if (!result) {
            if (!catalogLoad.IsCompleted()) {
                const auto catalogDone =
                    Async::WaitUntil([catalogLoad] { return catalogLoad.IsCompleted(); });
                co_await catalogDone;
            }
            // A catalogue load that ended in an error counts as no image and is not rethrown to
            // the caller.
            if (catalogLoad.IsCompletedSuccessfully()) result = catalogLoad.Result();
        }
    } catch (...) {
        // Kept until after the clean-up below, so the token is released and the catalogue task
        // handed off on failure too.
        failure = std::current_exception();
    }
    // Stops a catalogue load that is still running.
    linked.Cancel();
    linked.Release();
    if (!catalogLoad.IsCompleted()) Async::Forget(catalogLoad, ClassName);
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

void UniversalSpriteProvider::Unload(std::shared_ptr<Engine::Sprite> sprite) {
    if (IsDebugging)
        Debug::Log("[" + std::string(ClassName) + "] Unload(" + (sprite ? sprite->Name() : "null") + ")");
    if (!sprite) return;
    // Both are asked because the sprite does not tell its source; one that does not hold it
    // changes nothing.
    file_->Unload(sprite);
    catalog_->Unload(sprite);
}

void UniversalSpriteProvider::UnloadAll() {
    file_->UnloadAll();
    catalog_->UnloadAll();
}

}  // namespace Vexo
