/*
 * Describes the lists as plain data and turns that data into a built list. The static factories
 * fill in row counts, cell positions, icon sizes and header titles, with two private helpers
 * holding what the multi-line and single-line styles have in common. Build then creates the list
 * on a box, places the picture in column 1 and the texts from column 2 on, and finishes with the
 * header titles, which can also be written again on their own.
 */
#include "DrawnListLayout.h"

#include "DrawnList.h"

#include "ui/ProgramFont.h"

namespace tavrin {

namespace {

std::vector<QPoint> AtHeight(std::initializer_list<int> xs, int y)
{
    std::vector<QPoint> cells;
    for (const int x : xs)
        cells.emplace_back(x, y);
    return cells;
}

// Multi-line rows: a 48-pixel icon and two lines of text, no header.
DrawnListLayout MultiLine(int columns, std::vector<QPoint> textCells)
{
    DrawnListLayout layout;
    layout.rows = 10;
    // The count includes the picture column, so it must be one more than the number of text cells:
    // reminders pass 5 for four cells, contacts 8 for seven.
    layout.columns = columns;
    layout.rowHeight = 54;
    layout.pictureAt = {1, 4};
    layout.pictureSize = {48, 48};
    layout.textCells = std::move(textCells);
    return layout;
}

// Single-line rows: a small icon and one line of text under a header of titles.
DrawnListLayout SingleLine(QSize icon, std::initializer_list<int> xs, QStringList titles)
{
    DrawnListLayout layout;
    layout.rows = 19;
    // One column for each x plus the picture column, so three x values give 4 columns.
    layout.columns = static_cast<int>(xs.size()) + 1;
    layout.rowHeight = 27;
    layout.header = true;
    layout.pictureAt = {1, 2};
    layout.pictureSize = icon;
    layout.textCells = AtHeight(xs, 8);
    layout.headerTitles = std::move(titles);
    return layout;
}

} // namespace

DrawnListLayout DrawnListLayout::Reminders(Style style)
{
    if (style == Style::SingleLine)
        return SingleLine({24, 24}, {30, 133, 220, 310, 460},
                          {QStringLiteral("提醒日期"), QStringLiteral("提醒时间"), QStringLiteral("提醒方式"),
                           QStringLiteral("提醒类型"), QStringLiteral("提醒标题")});
    return MultiLine(5, {{55, 10}, {55, 33}, {260, 33}, {380, 33}});
}

DrawnListLayout DrawnListLayout::Notes(Style style)
{
    if (style == Style::SingleLine)
        return SingleLine({24, 23}, {30, 133, 300},
                          {QStringLiteral("日期"), QStringLiteral("类型"), QStringLiteral("标题")});
    return MultiLine(4, {{55, 10}, {55, 33}, {210, 33}});
}

DrawnListLayout DrawnListLayout::Contacts(Style style)
{
    if (style == Style::SingleLine)
        return SingleLine({24, 23}, {30, 160, 320, 560, 820},
                          {QStringLiteral("姓名"), QStringLiteral("分组"), QStringLiteral("手机"),
                           QStringLiteral("电话"), QStringLiteral("传真")});
    // The order decides the column: the four cells at height 10 become columns 2 to 5, and the
    // three at height 33 become columns 6 to 8.
    std::vector<QPoint> cells = AtHeight({55, 260, 520, 800}, 10);
    for (const QPoint& cell : AtHeight({55, 260, 520}, 33))
        cells.push_back(cell);
    return MultiLine(8, std::move(cells));
}

DrawnListLayout DrawnListLayout::TodayReminders()
{
    DrawnListLayout layout;
    layout.rows = 9;
    layout.columns = 2;
    layout.rowHeight = 28;
    layout.pictureAt = {2, 4};
    layout.pictureSize = {24, 23};
    layout.textCells = {{32, 8}};
    return layout;
}

QRect DrawnListLayout::PanelArea(int boxWidth, int panelHeight)
{
    return {0, 0, boxWidth, panelHeight - PanelBarSpace};
}

QRect DrawnListLayout::TodayArea(int boxWidth, int windowHeight)
{
    // The list ends 22 pixels above the window's bottom: a height of 400 gives top 83 and height
    // 295, so it stops at 378.
    return {0, TodayListTop, boxWidth, windowHeight - TodayWindowSpace};
}

int DrawnListLayout::Build(DrawnList& list, AnimationBox* box, const QRect& area, int fontSize) const
{
    const int built
        = list.CreateList(box, rows, columns, area.left(), area.top(), area.width(), area.height(), rowHeight, header);
    // Without rows there are no columns to place, and the caller gets 0.
    if (built == 0)
        return 0;
    list.PlaceColumn(1, pictureAt.x(), pictureAt.y(), pictureSize.width(), true, pictureSize.height());
    // Cell 0 belongs to column 2, because column 1 was placed above as the picture.
    for (size_t i = 0; i < textCells.size(); ++i)
        list.PlaceColumn(static_cast<int>(i) + 2, textCells[i].x(), textCells[i].y());
    SetHeaderTitles(list, fontSize);
    return built;
}

void DrawnListLayout::SetHeaderTitles(DrawnList& list, int fontSize) const
{
    // Lists without a header pass through here from Build as well, so this is a normal case.
    if (!header)
        return;
    const QString face = QString::fromUtf16(ProgramFont::SongTi);
    for (qsizetype i = 0; i < headerTitles.size(); ++i)
        list.SetHeaderTitle(static_cast<int>(i) + 2, headerTitles.at(i), face, fontSize, false, Qt::black, true, true);
}

} // namespace tavrin
