#pragma once

#include <memory>

#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Math.h"
#include "engine/ui/LayoutElement.h"

namespace Vexo::Engine {

class Canvas;

// Something drawn on a canvas inside its rect transform.
class Graphic : public Component, public ILayoutElement {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // The material set on this graphic; none draws with the default.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // The material the renderer uses; subclasses may substitute their own.
    virtual std::shared_ptr<Material> MaterialForRendering() { return material_; }

    // Whether pointer events may stop at this graphic.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Whether a screen point (pixels, y up) falls inside the graphic's rect.
    bool ContainsScreenPoint(Vector2 point) const;

    // A transient colour factor set by buttons and toggles for their pressed and disabled looks.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    Canvas* GetCanvas() const;

    // Appends what to draw; `groupAlpha` is the product of the canvas groups above.
    virtual void Populate(DrawList& out, float groupAlpha) = 0;

    float MinSize(int) const override { return 0.0f; }
    float PreferredSize(int) const override { return 0.0f; }
    float FlexibleSize(int) const override { return -1.0f; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    std::uint32_t EngineKinds() const override { return KindGraphic; }
    // The colour to draw with: own colour, tint, groups, and the material's brightness factor.
    Color DrawColor(float groupAlpha) const;
    float Brightness();

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
};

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

// Limits what its children draw to its rect on screen (the upright bounds of its rect
// transform): children draw inside it (their materials compare the stencil with "equal"); a
// child whose material asks for "not equal" draws outside it instead (a cut-out). The mask's
// own graphic draws unless ShowMaskGraphic is off.
class Mask : public ComponentOf<Mask> {
public:
    static constexpr std::string_view Name = "Mask";
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

    Mask() = default;
    Mask(const Mask&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindMask; }

private:
    bool showMaskGraphic_ = true;
};

// Clips its children to its rect, with no graphic of its own.
class RectMask2D : public ComponentOf<RectMask2D> {
public:
    static constexpr std::string_view Name = "RectMask2D";
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindRectMask; }
};

}  // namespace Vexo::Engine
