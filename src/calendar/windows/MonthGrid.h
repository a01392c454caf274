#pragma once

#include "MonthGridStyle.h"

#include "calendar/month/ShownMonth.h"

#include <QImage>
#include <QPoint>

namespace tavrin {

class Clock;
class DrawingBoard;

// Draws one month on a drawing board: headings, weekday names, the lines and every day's
// number with its lunar or festival label, and keeps the day under the pointer and the
// selected day highlighted. Each highlight is undone from a copy of the cell as it looked
// before, so moving the pointer never repaints the month.
class MonthGrid
{
public:
    enum class CellStyle { Selection, Hover };

    MonthGrid(DrawingBoard& board, const Clock& clock);

    // Takes the look; clears the selection.
    void SetUp(const MonthGridStyle& style);
    // A new picture under the month, for the next PaintMonth; the selection stays.
    void SetBackground(const QImage& background) { m_style.background = background; }
    // Paints the month as ShownMonth::For places it; today comes from the clock.
    void PaintMonth(int year, int month);
    void PaintWeekdayHeader();
    // Tracks the day under the pointer.
    void HoverAt(QPoint position);
    // Makes the hovered day the selected one; a press where no day is hovered clears it.
    void SelectHovered();

    int SelectedDay() const { return m_selected; }
    int HoveredDay() const { return m_hovered; }
    int ShownYear() const { return m_shown.year; }
    int ShownMonth() const { return m_shown.month; }
    const tavrin::ShownMonth& Shown() const { return m_shown; }
    // The selected day, else today's day of month, within the shown month.
    int ChosenDay() const { return m_shown.ChosenDay(m_selected, m_todayDay); }
    const MonthGridStyle& Style() const { return m_style; }

private:
    void paintGridLines();
    void paintMonthTitle();
    void paintYearText();
    void paintDayCell(int day, CellStyle style);
    void drawDayTexts(int day);
    QRect cellOf(int day) const;
    QImage copyCell(int day) const;
    void restoreCell(int day, const QImage& copy);

    DrawingBoard& m_board;
    const Clock& m_clock;
    MonthGridStyle m_style;
    tavrin::ShownMonth m_shown;
    int m_todayYear = 0;
    int m_todayMonth = 0;
    int m_todayDay = 1;
    int m_selected = 0;
    int m_hovered = 0;
    int m_lastCell = 0;
    // The selected and the hovered day's cells as they look without their highlight.
    QImage m_selectionBuffer;
    QImage m_hoverBuffer;
};

} // namespace tavrin
