/*
 * Splits the children into lines of equal cells along the start axis, then measures or places
 * them. PreferredSize and ApplyLayout both get their counts from ShapeFor, which needs at least
 * one child, so each handles an empty group before calling it. Columns and Rows say where lines
 * wrap; the used counts say how large the occupied block is.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Rounds up: 7 by 3 gives 3, 6 by 3 gives 2. Subtracting first avoids the overflow that adding to
// per would cause when FittingCells returned INT_MAX.
int CeilDiv(int count, int per) { return count <= 0 ? 0 : (count - 1) / per + 1; }
} // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = OnAxis(_cellSize, axis) + OnAxis(_spacing, axis);
    // Cells that take no room fit without limit, so all children share one line.
    if (step <= 0.0f) return INT_MAX;
    // The last cell needs no spacing after it; the small slack absorbs float rounding.
    const float room = RectSize(axis) - PaddingOnAxis(axis) + OnAxis(_spacing, axis) + 0.001f;
    // A width of 320 with cells of 100 and spacing of 10 gives 330.001 / 110, so 3 cells. The
    // minimum of 1 keeps a rect smaller than a cell from causing a division by zero later.
    return std::max(1, MathUtil::ClampToInt(std::floor(room / step)));
}

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count) const {
    int columns = 0, rows = 0;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        columns = _constraintCount;
        rows = CeilDiv(count, columns);
        break;
    case Constraint::FixedRowCount:
        rows = _constraintCount;
        columns = CeilDiv(count, rows);
        break;
    case Constraint::Flexible:
        columns = FittingCells(0);
        rows = FittingCells(1);
        break;
    }
    const bool horizontal = _startAxis == Axis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    // Trims the counts to what the children occupy. Four children in 3 fixed columns need 2 rows;
    // filled column by column, 2 to a column, they use only 2 of the 3 columns.
    const int usedColumns = horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = horizontal ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    return {columns, rows, usedColumns, usedRows};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    if (count == 0) return PaddingOnAxis(axis);
    const Shape shape = ShapeFor(count);
    // A flexible grid wraps along its start axis, so across it the lines needed decide.
    int cells = axis == 0 ? shape.UsedColumns : shape.UsedRows;
    // The used counts stop at what fits the present rect, which would hide the need to grow. Ten
    // children with room for 3 columns and 2 rows need 4 rows, not 2.
    if (_constraint == Constraint::Flexible) {
        const bool along = (axis == 0) == (_startAxis == Axis::Horizontal);
        const int perLine = _startAxis == Axis::Horizontal ? shape.Columns : shape.Rows;
        cells = along ? std::min(perLine, count) : CeilDiv(count, perLine);
    }
    return PaddingOnAxis(axis) + cells * OnAxis(_cellSize, axis) + (cells - 1) * OnAxis(_spacing, axis);
}

void GridLayoutGroup::ApplyLayout() {
    const std::vector<Transform*>& children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    const Shape shape = ShapeFor(count);
    const bool horizontal = _startAxis == Axis::Horizontal;
    const int perLine = horizontal ? shape.Columns : shape.Rows;
    const int usedColumns = shape.UsedColumns;
    const int usedRows = shape.UsedRows;

    // Measured from the occupied cells, so alignment moves the visible block and not the empty
    // columns or rows.
    const Vector2 content{usedColumns * _cellSize.X + (usedColumns - 1) * _spacing.X,
                          usedRows * _cellSize.Y + (usedRows - 1) * _spacing.Y};
    const Vector2 start{StartOffset(0, content.X), StartOffset(1, content.Y)};
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrors within the used cells. With 3 to a line, child 3 falls in column 0 of row 1;
        // from the right that becomes column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, start.X + column * (_cellSize.X + _spacing.X), _cellSize.X);
        SetChildAlongAxis(*children[i], 1, start.Y + row * (_cellSize.Y + _spacing.Y), _cellSize.Y);
    }
}

} // namespace engine
