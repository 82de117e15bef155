#pragma once

#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Vexo::Engine {

// A row (horizontal) or a column (vertical) of children with `spacing` between them. With
// childControl the group sets the children's sizes from their min/preferred/flexible sizes;
// childForceExpand gives each child a share of the spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildControl(int axis) const { return control_[axis & 1]; }
    void SetChildControl(int axis, bool value) { control_[axis & 1] = value; }
    bool ChildForceExpand(int axis) const { return expand_[axis & 1]; }
    void SetChildForceExpand(int axis, bool value) { expand_[axis & 1] = value; }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool value) { reverse_ = value; }

    void Arrange() override;
    float MinSize(int axis) const override { return Total(axis, false); }
    float PreferredSize(int axis) const override { return Total(axis, true); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    virtual bool IsVertical() const = 0;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    float Total(int axis, bool preferred) const;
    void ArrangeAxis(const std::vector<RectTransform*>& children, int axis);

    float spacing_ = 0.0f;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
    bool reverse_ = false;
};

}  // namespace Vexo::Engine
