/*
 * Turns a sprite into world-space draw items. If the material supplies a ColorTex, an item for it
 * is added before the sprite's own, and both take their rectangle from LocalBounds, so they cover
 * the same area.
 */
#include "engine/world2d/SpriteRenderer.h"

#include <algorithm>

#include "engine/resources/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    const Vector2 size = sprite_->UnitSize();
    const Vector2 pivot = sprite_->Pivot();
    // Places the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1,
    // -0.5).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Populate(DrawList& out) {
    if (!sprite_ || color_.a <= 0.0f) return;
    if (material_) {
        if (const auto colorTex = material_->GetTexture(Material::ColorTex)) {
            const float th = static_cast<float>(colorTex->Height());
            // Takes as many rows as the sprite's rect is high, at least one but no more than the
            // texture has: 64 rows wanted from a height of 32 gives 32.
            const float rows = std::min(th, std::max(1.0f, sprite_->TextureRect().height));
            DrawItem& under = out.Add();
            under.texture = colorTex.get();
            under.source = {0.0f, 0.0f, static_cast<float>(colorTex->Width()), rows};
            under.local = LocalBounds();
            under.toWorld = GetTransform().LocalToWorld();
            under.flipX = flipX_;
        }
    }
    DrawItem& item = out.Add();
    item.texture = sprite_->Texture().get();
    item.source = sprite_->TextureRect();
    item.local = LocalBounds();
    item.toWorld = GetTransform().LocalToWorld();
    item.color = color_;
    item.flipX = flipX_;
    item.flipY = flipY_;
    if (material_) item.brightness = material_->GetFloat(Material::ColorBrightness, 1.0f);
}

}  // namespace Vexo::Engine
