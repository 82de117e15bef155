#pragma once

#include <memory>

#include "engine/resources/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Math.h"
#include "engine/ui/ILayoutElement.h"

namespace Vexo::Engine {

class Canvas;

// Something drawn on a canvas inside its rect transform.
class Graphic : public Component, public ILayoutElement {
public:
    static constexpr Kind ClassKind = KindGraphic;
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

}  // namespace Vexo::Engine
