/*
 * Builds the ready-made looks by starting from the member defaults and overriding some fields, so
 * a field not set here keeps its default.
 */
#include "MonthGridStyle.h"

namespace tavrin {

MonthGridStyle MonthGridStyle::ForBoard(int boardWidth)
{
    MonthGridStyle style;
    style.geometry.left = MonthGridGeometry::CentredLeft(boardWidth, style.geometry.cellWidth);
    // Both headings are placed from the grid's top as it is now; moving the geometry later does
    // not move them.
    style.monthTitle.y = style.geometry.top - 30;
    style.yearText.y = style.geometry.top - 20;
    return style;
}

MonthGridStyle MonthGridStyle::CalendarPanel(const QImage& panelBackground)
{
    MonthGridStyle style;
    style.geometry = {10, 66, 100, 78, 20};
    style.gridLines = QColor(255, 0, 0);
    style.today = QColor(0, 136, 255);
    style.monthTitle = {{20, true, QColor(0, 128, 128)}, 36};
    style.yearText = {{12, true, QColor(144, 0, 255)}, 46};
    style.background = panelBackground;
    return style;
}

} // namespace tavrin
