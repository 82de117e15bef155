/*
 * Lays children out one after another along the main axis and fits each one separately across it.
 * ChildSizes gives every child's minimum, preferred and flexible size, which Total adds up for a
 * parent group and ArrangeAxis turns into positions. Both decide whether an axis is the main one
 * by comparing it with IsVertical, so a row and a column run the same code.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (ChildControl(axis)) {
        sizes = LayoutSizes::Of(child.Owner(), axis);
    } else {
        const float own = axis == 0 ? child.Size().x : child.Size().y;
        // A child whose size the group doesn't control has its current size as both minimum and
        // preferred, so it never gives up room when space is short.
        sizes = {own, own, 0.0f};
    }
    // Raises the share to at least 1 and keeps a larger one: a child that asks for 3 still gets
    // three times the spare room of a child that asks for none.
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
        // Along the main axis the sizes add up; across it the largest child decides.
        total = along ? total + v : std::max(total, v);
    }
    if (along && children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = RectChildren();
    if (children.empty()) return;
    // Only this local list is reversed; the order of the children in the scene stays as it is.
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
            // Across the main axis a flexible child fills the room, while others stop at their
            // preferred size. The inner max keeps the upper bound from falling below the lower
            // one, which std::clamp requires: with 80 available and a minimum of 100, the child
            // gets 100 and overflows.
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
    // Needs at least one child, since the unsigned subtraction would wrap on an empty list;
    // Arrange returns before that can happen.
    const float gaps = spacing_ * static_cast<float>(children.size() - 1);
    totalMin += gaps;
    totalPref += gaps;
    // Between min and preferred the sizes interpolate; above preferred the spare room goes to
    // the flexible children, or is left around them by the alignment.
    float shrink = 1.0f, spare = 0.0f;
    // With a total minimum of 100, a total preferred size of 200 and 150 available, shrink is 0.5
    // and each child gets the midpoint of its own two sizes. When both totals are equal there is
    // nothing to interpolate, and 0 avoids dividing by zero.
    if (available < totalPref)
        shrink = totalPref > totalMin
                     ? std::clamp((available - totalMin) / (totalPref - totalMin), 0.0f, 1.0f)
                     : 0.0f;
    else
        spare = available - totalPref;
    float position = start;
    // With no flexible child the spare room shifts the whole line; otherwise the slots below
    // absorb it, and shifting as well would push the children past the end.
    if (totalFlex <= 0.0f) position += spare * align;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        float slot = s.min + (s.preferred - s.min) * shrink;
        if (totalFlex > 0.0f) slot += spare * s.flexible / totalFlex;
        RectTransform& child = *children[i];
        // An uncontrolled child keeps its size and is aligned inside its slot, which may be larger
        // when it has a flexible share.
        const float size = control ? slot : (axis == 0 ? child.Size().x : child.Size().y);
        SetChildAlongAxis(child, axis, position + (slot - size) * align, size);
        position += slot + spacing_;
    }
}

}  // namespace Vexo::Engine
