/*
 * Fills a border strip with the background of the world below it and answers one edge colour.
 * UpdateView reads the world's status, then awaits up to two sprite loads, re-checking after each
 * that the component still exists. The loaded sprites stay in members so that Dispose can hand
 * them back to the same provider.
 */
#include "game/UI/WorldMap2D/DisplayBorder.h"

#include <stdexcept>

#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"
#include "game/Framework/Services.h"
#include "game/UI/WorldMap2D/WorldStatusAt.h"

namespace Vexo {

namespace {

// Samples the leftmost column: row 0 for the top edge, the last row for the bottom, so a texture
// 256 high is read at row 255. A sprite without a texture gives white.
Engine::Color PixelColor(const Engine::Sprite& sprite, bool top) {
    const auto& texture = sprite.Texture();
    if (!texture) return Engine::Color::White();
    const auto pixel = texture->GetPixel(0, top ? 0 : texture->Height() - 1);
    return Engine::Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace

Task<std::optional<Engine::Color>> DisplayBorder::UpdateView(std::shared_ptr<WorldViewSprites> spritesLower,
                                                             std::shared_ptr<WorldViewSprites> spritesUpper,
                                                             std::shared_ptr<GameState> save, int index,
                                                             bool returnUpperColor) {
    const Engine::Ref<DisplayBorder> self(this);
    spriteProvider_ = Services::GetService<ISpriteProvider>();
    auto provider = spriteProvider_;
    if (!spritesLower || !save)
        throw std::invalid_argument("[DisplayBorder] UpdateView without sprites or save");
    if (!lowerSprite || !upperSprite) throw std::logic_error("[DisplayBorder] its renderers are not set");
    upperSprite->SetEnabled(false);
    if (WorldStatusAt(*save, index) == GameWorldStatus::Hidden) {
        lowerSprite->SetEnabled(false);
        co_return std::nullopt;
    }
    lowerSprite->SetEnabled(true);
    auto lowerLoad = provider->LoadAsync(spritesLower->SpriteBackgroundKey(), {});
    auto lower = co_await lowerLoad;
    if (!self) co_return std::nullopt;
    if (!lower) throw std::runtime_error("[DisplayBorder] no sprite " + spritesLower->SpriteBackgroundKey());
    spriteLower_ = lower;
    // The texture goes into a copy of the renderer's material, so other users of the original keep
    // theirs.
    auto material =
        lowerSprite->GetMaterial() ? lowerSprite->GetMaterial()->Copy() : Engine::Material::Create("Border");
    material->SetTexture(Engine::Material::ColorTex, lower->Texture());
    lowerSprite->SetMaterial(material);

    Engine::Color upperColor = Engine::Color::White();
    if (spritesUpper) {
        auto upperLoad = provider->LoadAsync(spritesUpper->SpriteBackgroundKey(), {});
        auto upper = co_await upperLoad;
        if (!self) co_return std::nullopt;
        if (!upper)
            throw std::runtime_error("[DisplayBorder] no sprite " + spritesUpper->SpriteBackgroundKey());
        spriteUpper_ = upper;
        upperColor = PixelColor(*upper, true);
    }
    // With no world above, the stored tint is white, and white is also what a caller asking for
    // the upper colour receives.
    upperSprite->SetColor(upperColor);
    if (returnUpperColor) co_return upperSprite->GetColor();
    co_return PixelColor(*lower, false);
}

void DisplayBorder::Dispose() {
    if (spriteProvider_) {
        if (spriteUpper_) spriteProvider_->Unload(spriteUpper_);
        if (spriteLower_) spriteProvider_->Unload(spriteLower_);
    }
    spriteUpper_.reset();
    spriteLower_.reset();
}

}  // namespace Vexo
