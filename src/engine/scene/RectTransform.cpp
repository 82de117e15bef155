#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (parent != nullptr && parent->Is(KindRectTransform))
        return static_cast<const RectTransform*>(parent)->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    const Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    const Rect parent = ParentRect();
    const Vector2 anchorRef =
        parent.Min() +
        Vector2::Scale(parent.Size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
    const Vector2 xy = anchorRef + anchoredPosition_;
    return {xy.x, xy.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector3 current = LocalPosition();
    anchoredPosition_ += position.XY() - current.XY();
    localPosition_.z = position.z;
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors(Vector2::Zero(), Vector2::One());
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0)
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    const Affine2D m = LocalToWorld();
    return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()),
            m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vector2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // Tested in local space, so that a turned rect answers for its own shape.
    return GetRect().Contains(InverseTransformPoint(world));
}

}  // namespace Vexo::Engine
