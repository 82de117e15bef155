#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace Vexo::Engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places its active children (those not marked to ignore layout) inside its rect, once a frame
// in the layout pass, before the children lay out their own children. Children are anchored
// to the group's top-left corner. As a layout element, a group asks for what its children ask.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    // Where the children sit when they take less room than the group has.
    TextAlignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAlignment alignment) { childAlignment_ = alignment; }

    // Lays the children out now.
    virtual void Arrange() = 0;

    float FlexibleSize(int) const override { return -1.0f; }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;
    void Layout() override { Arrange(); }

    std::vector<RectTransform*> RectChildren() const;
    // 0 at the start of the axis (left, top), 1 at its end.
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    // Places `child` at `position` from the group's top-left corner along `axis`, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    Vector2 OwnSize() const;

private:
    RectOffset padding_;
    TextAlignment childAlignment_ = TextAlignment::TopLeft;
};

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

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    static constexpr std::string_view Name = "HorizontalLayoutGroup";
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    static constexpr std::string_view Name = "VerticalLayoutGroup";
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

protected:
    bool IsVertical() const override { return true; }
};

// Children in cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    static constexpr std::string_view Name = "GridLayoutGroup";
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count > 0 ? count : 1; }

    void Arrange() override;
    float MinSize(int axis) const override { return PreferredSize(axis); }
    float PreferredSize(int axis) const override;

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

private:
    // Columns and rows for `count` children in a group of `size`.
    std::pair<int, int> Cells(std::size_t count, Vector2 size) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Vexo::Engine
