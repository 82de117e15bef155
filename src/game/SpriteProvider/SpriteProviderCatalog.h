#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Task.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateAssets.h"

namespace Vexo {

// Loads images of the asset catalogue, one load per key, kept until unloaded.
class SpriteProviderCatalog {
public:
    static constexpr std::string_view ClassName = "SpriteProviderCatalog";

    // The catalogue's image of `key`; none when the catalogue lacks the key, the load fails
    // (logged; the key then answers none for the rest of the run) or `token` is cancelled.
    Task<std::shared_ptr<Engine::Sprite>> LoadAsync(std::string key, CancellationToken token);
    void Unload(const std::shared_ptr<Engine::Sprite>& sprite);
    void UnloadAll();

    std::size_t ActiveCount() const { return activeObjects->size(); }

private:
    using Handle = Engine::AssetHandle<Engine::SpriteAsset>;
    using Active = std::map<std::string, Handle, std::less<>>;

    static Task<std::shared_ptr<Engine::Sprite>> Load(std::shared_ptr<Active> active, std::string key,
                                                      CancellationToken token);
    static std::shared_ptr<Engine::Sprite> ImageOf(const Handle& handle);

    std::shared_ptr<Active> activeObjects = std::make_shared<Active>();
};

}  // namespace Vexo
