#include "MonthGridGeometry.h"

namespace tavrin {

int MonthGridGeometry::CentredLeft(int boardWidth, int cellWidth)
{
    return (boardWidth - Columns * cellWidth - 8) / 2;
}

QRect MonthGridGeometry::CellInterior(int cell) const
{
    const int column = cell % Columns;
    const int row = cell / Columns;
    return {left + column * (cellWidth + 1) + 1, RowTop() + row * (cellHeight + 1) + 1, cellWidth, cellHeight};
}

int MonthGridGeometry::CellNumberAt(QPoint point) const
{
    // The day area ends one pixel short of the last line on both axes.
    if (point.x() < left || point.x() >= left + Columns * cellWidth + 7)
        return 0;
    if (point.y() < RowTop() || point.y() >= RowTop() + Rows * cellHeight + 7)
        return 0;
    const int cell = (point.x() - left) / (cellWidth + 1) + Columns * ((point.y() - RowTop()) / (cellHeight + 1)) + 1;
    // The band's last pixel row is the bottom line, below the sixth week.
    return cell <= Cells ? cell : 0;
}

} // namespace tavrin
