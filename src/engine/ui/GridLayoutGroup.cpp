/*
 * Splits the group's rect into equal cells and puts one child in each. Asking for a size and
 * placing the children both take their column and row counts from Cells, so the two follow the
 * same rule. When arranging, the whole block of cells is aligned inside the padding first, and
 * then each child gets the cell size in place of its own.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

std::pair<int, int> GridLayoutGroup::Cells(std::size_t count, Vector2 size) const {
    // An empty group counts as one child, which keeps the clamp ranges below valid (1 to n).
    const int n = static_cast<int>(std::max<std::size_t>(1, count));
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        // Division rounded up, so a partly filled last row still counts: 7 children in 3 columns
        // give (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = (n + rows - 1) / rows;
    } else if (startAxis_ == Axis::Horizontal) {
        // A row has one gap fewer than it has cells, so one spacing is added before dividing by
        // cell plus gap: 320 of room, cells of 100 and gaps of 10 give 330 / 110 = 3 columns. The
        // small extra keeps an exact fit from being floored to one column less.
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
    // Under the flexible constraint the counts come from the group's current size, so the height
    // asked for depends on the width the group has at this moment.
    const auto [columns, rows] = Cells(children.size(), OwnSize());
    const int cells = axis == 0 ? columns : rows;
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    // Cells reports one cell even for no children, so without this check an empty group would ask
    // for room for a cell.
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
    // The used size covers the whole grid, including cells left empty. When the grid is larger
    // than the room, the difference is negative and a centred grid spills over equally on both
    // sides.
    const float startX = PaddingStart(0) + (own.x - PaddingTotal(0) - usedW) * AlignmentOnAxis(0);
    const float startY = PaddingStart(1) + (own.y - PaddingTotal(1) - usedH) * AlignmentOnAxis(1);
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // Child 5 goes to column 2, row 1 when filling rows of 3 columns, and to column 1, row 2
        // when filling columns of 3 rows.
        int x = startAxis_ == Axis::Horizontal ? index % columns : index / rows;
        int y = startAxis_ == Axis::Horizontal ? index / columns : index % rows;
        // Mirroring uses the full grid, so an incomplete line begins at the start corner and
        // leaves its empty cells at the far end.
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + static_cast<float>(x) * (cellSize_.x + spacing_.x),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + static_cast<float>(y) * (cellSize_.y + spacing_.y),
                          cellSize_.y);
    }
}

}  // namespace Vexo::Engine
