/*
 * Gives the concrete layout groups their common steps: choosing the children to lay out, turning
 * the alignment into a fraction and writing a position and size into a child. Positions are
 * measured from the group's top-left corner, and SetChildAlongAxis converts them to anchors and
 * pivots.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace Vexo::Engine {

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : Owner().Children()) {
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        auto* rect = child->GetRectTransform();
        if (rect == nullptr) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        if (element != nullptr && element->Enabled() && element->IgnoreLayout()) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment_);
    // Relies on the alignment values running row by row, three to a row: value 5 gives 5 % 3 = 2,
    // so 1.0 (right), and 5 / 3 = 1, so 0.5 (middle).
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

Vector2 LayoutGroup::OwnSize() const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr ? rect->Size() : Vector2{};
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta(), anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        // With both anchors at the same point, sizeDelta is the child's size itself. The other
        // axis keeps its values, so the two axes can be set one after the other.
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // The y axis points up while position counts down from the top, hence the signs: position
        // 10, size 40 and pivot 0.5 give -10 - 20 = -30.
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

}  // namespace Vexo::Engine
