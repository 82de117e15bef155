#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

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
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

// --- Horizontal and vertical ---

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (ChildControl(axis)) {
        sizes = LayoutSizes::Of(child.Owner(), axis);
    } else {
        const float own = axis == 0 ? child.Size().x : child.Size().y;
        sizes = {own, own, 0.0f};
    }
    if (ChildForceExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    const bool along = (axis == 1) == IsVertical();
    const auto children = RectChildren();
    float total = 0.0f;
    for (const auto* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float v = preferred ? s.preferred : s.min;
        total = along ? total + v : std::max(total, v);
    }
    if (along && children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = RectChildren();
    if (children.empty()) return;
    if (reverse_) std::reverse(children.begin(), children.end());
    // Widths first, so that heights that depend on width (wrapped texts) are asked afterwards.
    ArrangeAxis(children, 0);
    ArrangeAxis(children, 1);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(const std::vector<RectTransform*>& children, int axis) {
    const Vector2 own = OwnSize();
    const float available = (axis == 0 ? own.x : own.y) - PaddingTotal(axis);
    const float start = PaddingStart(axis);
    const float align = AlignmentOnAxis(axis);
    const bool along = (axis == 1) == IsVertical();
    const bool control = ChildControl(axis);

    if (!along) {
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            const float size = control
                                   ? std::clamp(available, s.min,
                                                s.flexible > 0.0f ? std::max(available, s.min) : s.preferred)
                                   : (axis == 0 ? child->Size().x : child->Size().y);
            SetChildAlongAxis(*child, axis, start + (available - size) * align, size);
        }
        return;
    }

    std::vector<LayoutSizes> sizes;
    float totalMin = 0, totalPref = 0, totalFlex = 0;
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, axis));
        totalMin += sizes.back().min;
        totalPref += sizes.back().preferred;
        totalFlex += sizes.back().flexible;
    }
    const float gaps = spacing_ * static_cast<float>(children.size() - 1);
    totalMin += gaps;
    totalPref += gaps;
    // Between min and preferred the sizes interpolate; above preferred the spare room goes to
    // the flexible children, or is left around them by the alignment.
    float shrink = 1.0f, spare = 0.0f;
    if (available < totalPref)
        shrink = totalPref > totalMin
                     ? std::clamp((available - totalMin) / (totalPref - totalMin), 0.0f, 1.0f)
                     : 0.0f;
    else
        spare = available - totalPref;
    float position = start;
    if (totalFlex <= 0.0f) position += spare * align;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        float slot = s.min + (s.preferred - s.min) * shrink;
        if (totalFlex > 0.0f) slot += spare * s.flexible / totalFlex;
        RectTransform& child = *children[i];
        const float size = control ? slot : (axis == 0 ? child.Size().x : child.Size().y);
        SetChildAlongAxis(child, axis, position + (slot - size) * align, size);
        position += slot + spacing_;
    }
}

// --- Grid ---

std::pair<int, int> GridLayoutGroup::Cells(std::size_t count, Vector2 size) const {
    const int n = static_cast<int>(std::max<std::size_t>(1, count));
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = (n + columns - 1) / columns;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = (n + rows - 1) / rows;
    } else if (startAxis_ == Axis::Horizontal) {
        const float width = size.x - PaddingTotal(0) + spacing_.x + 0.001f;
        columns =
            std::clamp(static_cast<int>(std::floor(width / std::max(1e-3f, cellSize_.x + spacing_.x))), 1, n);
        rows = (n + columns - 1) / columns;
    } else {
        const float height = size.y - PaddingTotal(1) + spacing_.y + 0.001f;
        rows = std::clamp(static_cast<int>(std::floor(height / std::max(1e-3f, cellSize_.y + spacing_.y))), 1,
                          n);
        columns = (n + rows - 1) / rows;
    }
    return {columns, rows};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const auto children = RectChildren();
    const auto [columns, rows] = Cells(children.size(), OwnSize());
    const int cells = axis == 0 ? columns : rows;
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    if (children.empty()) return PaddingTotal(axis);
    return PaddingTotal(axis) + static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
}

void GridLayoutGroup::Arrange() {
    const auto children = RectChildren();
    if (children.empty()) return;
    const Vector2 own = OwnSize();
    const auto [columns, rows] = Cells(children.size(), own);
    const float usedW =
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float usedH = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const float startX = PaddingStart(0) + (own.x - PaddingTotal(0) - usedW) * AlignmentOnAxis(0);
    const float startY = PaddingStart(1) + (own.y - PaddingTotal(1) - usedH) * AlignmentOnAxis(1);
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        int x = startAxis_ == Axis::Horizontal ? index % columns : index / rows;
        int y = startAxis_ == Axis::Horizontal ? index / columns : index % rows;
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + static_cast<float>(x) * (cellSize_.x + spacing_.x),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + static_cast<float>(y) * (cellSize_.y + spacing_.y),
                          cellSize_.y);
    }
}

}  // namespace Vexo::Engine
