/*
 * Builds sprite assets from image files, in one call or in two steps. In the split path
 * PrepareOffThread rasterises an SVG and FromPrepared makes the texture from its pixels; files
 * with nothing prepared take the one-call path. Both end in MakeSpriteAsset, which throws when
 * there is no texture.
 */
#include "engine/templates/TemplateAssets.h"

#include "engine/resources/Texture2D.h"

namespace Vexo::Engine {

namespace {

std::shared_ptr<SpriteAsset> MakeSpriteAsset(const AssetFile& file, std::shared_ptr<Texture2D> texture) {
    if (!texture) throw AssetError("[AssetCatalog] '" + std::string(file.key) + "' is not an image");
    auto asset = std::make_shared<SpriteAsset>();
    asset->sprite = Sprite::Create(std::move(texture));
    asset->sprite->SetName(std::string(file.key));
    return asset;
}

// What PrepareOffThread hands over: the pixels wait here until the loading thread takes them.
struct PreparedPixels {
    std::unique_ptr<DecodedPixels> pixels;
};

}  // namespace

std::shared_ptr<SpriteAsset> SpriteAsset::FromAssetFile(const AssetFile& file) {
    return MakeSpriteAsset(file, Texture2D::Load(file.path.string()));
}

std::shared_ptr<void> SpriteAsset::PrepareOffThread(const AssetFile& file) {
    auto pixels = Texture2D::RasteriseSvg(file.path.string());
    if (!pixels) return nullptr;
    return std::make_shared<PreparedPixels>(PreparedPixels{std::move(pixels)});
}

std::shared_ptr<SpriteAsset> SpriteAsset::FromPrepared(const AssetFile& file,
                                                       std::shared_ptr<void> prepared) {
    // The cast is unchecked, so the pointer must come from PrepareOffThread. The pixels are moved
    // out below; passing the same result again loads the file instead.
    auto* ready = static_cast<PreparedPixels*>(prepared.get());
    if (ready == nullptr || !ready->pixels) return FromAssetFile(file);
    return MakeSpriteAsset(file, Texture2D::FromDecoded(std::move(ready->pixels), file.path.string()));
}

std::size_t SpriteAsset::MemoryBytes() const {
    const auto* texture = sprite ? sprite->Texture().get() : nullptr;
    if (texture == nullptr) return 0;
    // Four bytes a pixel, multiplied as size_t: 512 by 256 gives 524288.
    return static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) * 4;
}

}  // namespace Vexo::Engine
