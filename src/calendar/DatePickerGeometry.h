#pragma once

namespace tavrin {

// Where the date picker's month sits on its 288 × 236 board: the weekday header starts at
// (x0, top), the six week rows below it; cells are separated by one-pixel lines.
struct DatePickerGeometry
{
    static constexpr int BoardWidth = 288;
    static constexpr int BoardHeight = 236;

    int x0 = 5;
    int top = 30;
    int headerHeight = 18;
    int cellWidth = 38;
    int cellHeight = 28;

    int rowTop() const { return top + headerHeight; }
    // The left and top of a cell's interior; column 0 is Sunday, rows count 0 … 5.
    int cellLeft(int column) const { return x0 + column * (cellWidth + 1) + 1; }
    int cellTop(int row) const { return rowTop() + row * (cellHeight + 1) + 1; }
    // The area in which a press picks a day, down to the board's bottom edge.
    int dayAreaRight() const { return x0 + 7 * cellWidth + 7; }
    int dayAreaTop() const { return rowTop() + 1; }
    int dayAreaBottom() const { return rowTop() + 7 * cellHeight + 8; }
};

} // namespace tavrin
