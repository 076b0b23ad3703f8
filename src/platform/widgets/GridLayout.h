#pragma once

#include "platform/widgets/LayoutGroup.h"

namespace narvelle {

/// Gives its children one size and places them row by row.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(narvelle::Align::left, narvelle::VerticalAlign::top) {}

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    /// 0 stands for as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }
    /// Above 0, the grid has that many rows, fills column by column and runs on to the right.
    int Rows() const { return _rows; }
    void SetRows(int rows) { Change(_rows, rows); }

private:
    void Arrange() override;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

}  // namespace narvelle
