#pragma once

#include <memory>

#include "engine/scene/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Vexo::Engine {

// A sprite (or a plain colour) filling the rect. Simple stretches the sprite over the rect;
// Sliced keeps the sprite's borders unstretched.
class Image : public ComponentOf<Image, Graphic> {
public:
    static constexpr std::string_view Name = "Image";
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // Mirroring: the sprite drawn flipped about the rect's vertical or horizontal centre line.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    void Populate(DrawList& out, float groupAlpha) override;
    float PreferredSize(int axis) const override;

    Image() = default;
    Image(const Image&) = default;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool flipX_ = false;
    bool flipY_ = false;
    bool preserveAspect_ = false;
};

}  // namespace Vexo::Engine
