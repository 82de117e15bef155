/*
 * Holds the settings of a grid whose cells all have one size, and answers a parent group's
 * questions about its size. The setters only store their value, so a change moves the children at
 * the next Arrange.
 */
#pragma once

#include <utility>

#include "engine/scene/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace Vexo::Engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    static constexpr std::string_view Name = "GridLayoutGroup";
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    // Flexible fits as many cells as the rect has room for along the start axis; the fixed modes
    // take constraintCount_ for their own direction and derive the other from the number of
    // children.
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
    // Cells divides by this count, so zero and negative values become 1.
    void SetConstraintCount(int count) { constraintCount_ = count > 0 ? count : 1; }

    void Arrange() override;
    // Minimum and preferred size are equal, so a parent row or column that is short of room finds
    // nothing to shrink here.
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
    // Read only under a fixed constraint; the flexible mode ignores it.
    int constraintCount_ = 2;
};

}  // namespace Vexo::Engine
