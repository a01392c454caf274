#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace tavrin {

class AnimationBox;
class DrawnList;

// The shapes of the program's four lists: the reminder, notes and contacts panels in their
// multi-line and single-line styles, and the today's-reminders window. Column 1 shows a
// picture; the other columns show texts.
class DrawnListLayout
{
public:
    enum class Style { MultiLine, SingleLine };

    // Panel lists leave this much of the panel below them for the function bar.
    static constexpr int PanelBarSpace = 46;
    static constexpr int TodayListTop = 83;
    static constexpr int TodayWindowSpace = 105;

    static DrawnListLayout Reminders(Style style);
    static DrawnListLayout Notes(Style style);
    static DrawnListLayout Contacts(Style style);
    static DrawnListLayout TodayReminders();

    // Where a panel's list goes: the box's width from the top, down to the function bar.
    static QRect PanelArea(int boxWidth, int panelHeight);
    // Where the today's window puts its list.
    static QRect TodayArea(int boxWidth, int windowHeight);

    // Builds the list on the box in the area, places the columns and writes the header
    // titles in "宋体" at the list font size. Returns the rows per page.
    int Build(DrawnList& list, AnimationBox* box, const QRect& area, int fontSize) const;
    // The header titles again, at another font size.
    void SetHeaderTitles(DrawnList& list, int fontSize) const;

    int rows = 0;
    int columns = 0;
    int rowHeight = 0;
    bool header = false;
    QPoint pictureAt;
    QSize pictureSize;
    // Where the text of columns 2, 3, … sits within its row.
    std::vector<QPoint> textCells;
    // Titles of columns 2, 3, …; empty without a header.
    QStringList headerTitles;
};

} // namespace tavrin
