#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in equal cells, row by row or column by column from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    // How many columns (or rows) there are: as many as fit the rect, or a fixed number.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutInput(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutInput(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { SetLayoutInput(_startCorner, corner); }
    // The direction in which consecutive children follow each other.
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { SetLayoutInput(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetLayoutInput(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { SetLayoutInput(_constraintCount, count < 1 ? 1 : count); }

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;

private:
    struct Shape {
        int Columns; // before the clamp to the cells in use: children per row when horizontal
        int Rows;
        int UsedColumns;
        int UsedRows;
    };
    // Cells that fit along an axis, at least one.
    int FittingCells(int axis) const;
    Shape ShapeFor(int count) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
