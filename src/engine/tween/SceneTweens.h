#pragma once

#include <memory>
#include <string>

#include "engine/resources/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Vexo::Engine {

class CanvasGroup;

template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Zero() { return Color::Clear(); }
};

// Tweens of scene properties. Each one targets the component it changes (KillTarget on that
// component reaches it), takes its start value when it starts, and ends by itself once the
// component is destroyed, so no tween writes into a destroyed element.

// The anchored position of a UI element, or only its x.
Tween TweenAnchorPos(RectTransform& rect, Vector2 end, double duration);
Tween TweenAnchorPosX(RectTransform& rect, float endX, double duration);
// The world position.
Tween TweenPosition(Transform& transform, Vector3 end, double duration);
// The local scale: all axes, a uniform value, or x alone.
Tween TweenScale(Transform& transform, Vector3 end, double duration);
Tween TweenScale(Transform& transform, float end, double duration);
Tween TweenScaleX(Transform& transform, float endX, double duration);
// Adds `by` to the local scale over time, blending with other tweens of the scale.
Tween TweenScaleBy(Transform& transform, Vector3 by, double duration);
// The local rotation as Euler angles in degrees, each axis the short way round.
Tween TweenLocalRotation(Transform& transform, Vector3 endDegrees, double duration);
// Turns the transform about its z axis by `degrees` from where it stands when the tween
// starts, a whole turn and more included (negative: clockwise).
Tween TweenLocalTurnZ(Transform& transform, float degrees, double duration);
// The colour of an image or text, or its alpha alone (the colour kept).
Tween TweenColor(Graphic& graphic, Color end, double duration);
Tween TweenAlpha(Graphic& graphic, float endAlpha, double duration);
// The alpha of a canvas group (everything under it fades together).
Tween TweenAlpha(CanvasGroup& group, float endAlpha, double duration);
// A named float property of a material, from its value when the tween starts or from `from`.
Tween TweenFloat(const std::shared_ptr<Material>& material, std::string property, float end, double duration);
Tween TweenFloat(const std::shared_ptr<Material>& material, std::string property, float from, float end,
                 double duration);

}  // namespace Vexo::Engine
