#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

Transform* Transform::Parent() const {
    SceneObject* parent = Owner().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(LocalPosition().XY(), localRotation_.EulerZ(), localScale_.XY());
}

Affine2D Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Vector2 xy = LocalToWorld().Apply({0.0f, 0.0f});
    float z = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->Parent()) z += t->LocalPosition().z;
    return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Vector2 local = parent->WorldToLocal().Apply(position.XY());
    SetLocalPosition({local.x, local.y, position.z - parent->Position().z});
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    localRotation_ = parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation;
}

std::size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    SceneObject* child = Owner().Child(index);
    return child != nullptr ? &child->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Owner().SetParent(parent != nullptr ? &parent->Owner() : nullptr, worldPositionStays);
}

// --- RectTransform ---

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (const auto* rect = dynamic_cast<const RectTransform*>(parent)) return rect->GetRect();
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
