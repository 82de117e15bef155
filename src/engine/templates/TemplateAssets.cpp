#include "engine/templates/TemplateAssets.h"

#include "engine/resources/Texture2D.h"

namespace Vexo::Engine {

std::shared_ptr<SpriteAsset> SpriteAsset::FromAssetFile(const AssetFile& file) {
    auto texture = Texture2D::Load(file.path.string());
    if (!texture) throw AssetError("[AssetCatalog] '" + std::string(file.key) + "' is not an image");
    auto asset = std::make_shared<SpriteAsset>();
    asset->sprite = Sprite::Create(std::move(texture));
    asset->sprite->SetName(std::string(file.key));
    return asset;
}

std::size_t SpriteAsset::MemoryBytes() const {
    const auto* texture = sprite ? sprite->Texture().get() : nullptr;
    if (texture == nullptr) return 0;
    return static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4;
}

}  // namespace Vexo::Engine
