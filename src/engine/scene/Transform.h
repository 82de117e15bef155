#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// Place, turn and size of a scene object relative to its parent. World space is the screen in
// pixels with y up for everything under a canvas (the canvas root carries the canvas scale),
// and scene units for everything a camera looks at.
class Transform : public ComponentOf<Transform> {
public:
    static constexpr std::string_view Name = "Transform";

    Transform* Parent() const;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    // The local turn about z in degrees.
    float LocalAngle() const { return localRotation_.EulerZ(); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector2 LossyScale() const { return LocalToWorld().LossyScale(); }

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }

    // Forwarded to the object's hierarchy, for code that thinks in transforms.
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Transform() = default;
    Transform(const Transform&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindTransform; }

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::One();
};

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
// - anchorMin/anchorMax: the corners of the anchor box, as fractions of the parent's rect;
// - anchoredPosition: the pivot's offset from the anchor reference point;
// - sizeDelta: how much bigger than the anchor box the rect is;
// - pivot: the point of the rect (fractions of its size) that the position names and about
//   which it turns and scales.
class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    static constexpr std::string_view Name = "RectTransform";

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }

    // Insets of the rect's lower-left and upper-right corners from the anchor box's.
    Vector2 OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 OffsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
    }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Stretches the rect over its parent with these insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Width or height of the rect, keeping anchors and pivot (axis 0: x, 1: y).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rect in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> WorldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 world) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

private:
    // The rect of the parent in the parent's local space (empty at its origin for a plain parent).
    Rect ParentRect() const;

    Vector2 anchorMin_ = Vector2::Half();
    Vector2 anchorMax_ = Vector2::Half();
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_ = Vector2::Half();
};

}  // namespace Vexo::Engine
