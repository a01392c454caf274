#pragma once

#include <QRect>

namespace tavrin {

// Where a month grid's header, lines and day cells lie on its board: seven columns, Sunday
// first, and six week rows, one-pixel lines between the cells.
struct MonthGridGeometry
{
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    static constexpr int Cells = Columns * Rows;

    int left = 0; // x0
    int top = 20; // top of the weekday header
    int cellWidth = 48;
    int cellHeight = 38;
    int headerHeight = 20;

    // The default left edge centres the grid on a board of that width.
    static int CentredLeft(int boardWidth, int cellWidth);

    int RowTop() const { return top + headerHeight; }
    int Right() const { return left + Columns * cellWidth + 8; }
    int Bottom() const { return RowTop() + Rows * (cellHeight + 1); }
    // The interior of cell 0..41 (column = cell mod 7, row = cell div 7), inside the lines.
    QRect CellInterior(int cell) const;
    // The cell number 1..42 under a point of the day area, 0 outside it.
    int CellNumberAt(QPoint point) const;
};

} // namespace tavrin
