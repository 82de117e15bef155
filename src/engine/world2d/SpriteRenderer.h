#pragma once

#include <memory>

#include "engine/resources/Material.h"
#include "engine/scene/Sprite.h"
#include "engine/world2d/Renderable2D.h"

namespace Vexo::Engine {

// A sprite in the scene, sized by its pixels per unit and placed by its pivot.
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderable2D> {
public:
    static constexpr std::string_view Name = "SpriteRenderer";

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The sprite's rect in the object's local space (empty without a sprite).
    Rect LocalBounds() const;
    void Populate(DrawList& out) override;

    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Material> material_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace Vexo::Engine
