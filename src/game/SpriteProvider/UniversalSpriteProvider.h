#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/SpriteProvider/SpriteProviderCatalog.h"
#include "game/SpriteProvider/SpriteProviderFile.h"

namespace Vexo {

// The registered ISpriteProvider: asks the downloaded files and the asset catalogue at once.
// A downloaded file wins; the catalogue serves the keys no file has.
class UniversalSpriteProvider final : public ISpriteProvider {
public:
    static constexpr std::string_view ClassName = "UniversalSpriteProvider";
    static inline bool IsDebugging = false;

    UniversalSpriteProvider();

    Task<std::shared_ptr<Engine::Sprite>> LoadAsync(std::string key, CancellationToken token) override;
    void Unload(std::shared_ptr<Engine::Sprite> sprite) override;
    void UnloadAll() override;

    SpriteProviderCatalog& Catalog() { return *catalog_; }
    SpriteProviderFile& Files() { return *file_; }

private:
    static Task<std::shared_ptr<Engine::Sprite>> Load(std::shared_ptr<SpriteProviderCatalog> catalog,
                                                      std::shared_ptr<SpriteProviderFile> file,
                                                      std::string key, CancellationToken token);

    // Shared with running loads, so a load outlives a provider dropped meanwhile.
    std::shared_ptr<SpriteProviderCatalog> catalog_;
    std::shared_ptr<SpriteProviderFile> file_;
};

}  // namespace Vexo
