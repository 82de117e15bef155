/*
 * Gives graphics their hit test, canvas lookup and drawing factors; without a rect transform no
 * point hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Vexo::Engine {

bool Graphic::ContainsScreenPoint(Vector2 point) const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr && rect->ContainsWorldPoint(point);
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>(true);
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    // Groups fade only the alpha; red, green and blue come from colour times tint.
    c.a *= groupAlpha;
    return c;
}

float Graphic::Brightness() {
    // Asks for the rendering material, so a subclass's substitute supplies the brightness.
    const auto material = MaterialForRendering();
    return material ? material->GetFloat(Material::ColorBrightness, 1.0f) : 1.0f;
}

}  // namespace Vexo::Engine
