#pragma once

#include <array>

#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
// - anchorMin/anchorMax: the corners of the anchor box, as fractions of the parent's rect;
// - anchoredPosition: the pivot's offset from the anchor reference point;
// - sizeDelta: how much bigger than the anchor box the rect is;
// - pivot: the point of the rect (fractions of its size) that the position names and about
//   which it turns and scales.
class RectTransform : public ComponentOf<RectTransform, Transform> {
public:
    static constexpr Kind ClassKind = KindRectTransform;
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

protected:
    std::uint32_t EngineKinds() const override { return Transform::EngineKinds() | KindRectTransform; }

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
