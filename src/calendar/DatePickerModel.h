#pragma once

#include "DatePickerGeometry.h"

#include "base/DateTime.h"

#include <optional>
#include <vector>

namespace tavrin {

// The drop-down month calendar without its drawing: the shown month, the marked (picked)
// and hovered days, the hot zones of the header arrows and the close mark, and what a
// press means. The board that draws it asks, after every call, whether the whole month is
// to be drawn again and which cells are to be repainted, in order.
class DatePickerModel
{
public:
    enum class CellLook {
        Clean, // as the month was drawn, copied from the work board
        Mark,
        Hover,
    };
    struct CellPaint
    {
        int day;
        CellLook look;
        auto operator<=>(const CellPaint&) const = default;
    };

    enum class PressOutcome {
        Nothing = 0, // navigation, or nothing hit
        Picked = 1,
        Close = -1,
    };
    struct PressResult
    {
        PressOutcome outcome = PressOutcome::Nothing;
        DateTime date; // with Picked: the shown month's day and now's time of day
    };

    static constexpr int FirstYear = 1901;
    static constexpr int LastYear = 2049;

    // Forgets the marked and hovered days (boards newly attached).
    void Reset();

    // Shows year/month; day is remembered, markDay is marked when the month has it (else the
    // marked day stays as it was).
    void ShowMonth(int year, int month, int day, int markDay, const DatePickerGeometry& geometry = {});

    // A left press on the board; now gives the time of day and stands in for the current
    // year and day where the picker has none of its own.
    PressResult PressAt(int x, int y, DateTime now);
    // The pointer moved on the board: the day value under it inside the day area (also
    // outside the month), else 0.
    int MoveAt(int x, int y);

    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    int markedDay() const { return m_marked; }
    int hoveredDay() const { return m_hovered; }
    int firstOffset() const { return m_offset; }
    int daysInMonth() const { return m_days; }
    const DatePickerGeometry& geometry() const { return m_geometry; }

    // The day value at a point of the day area, whether or not the month has it; nullopt
    // outside the area.
    std::optional<int> DayAt(int x, int y) const;
    bool IsValidDay(int day) const { return day >= 1 && day <= m_days; }
    // The column (0 = Sunday) and week row of a day of the shown month.
    int ColumnOf(int day) const { return (day - 1 + m_offset) % 7; }
    int RowOf(int day) const { return (day - 1 + m_offset) / 7; }

    // What the board has to draw since it last asked.
    bool TakeMonthRedraw();
    std::vector<CellPaint> TakeCellPaints();

private:
    void paint(int day, CellLook look);
    void restoreHovered();
    void step(int year, int month);

    DatePickerGeometry m_geometry;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_offset = 0;
    int m_days = 0;
    int m_marked = 0;
    int m_hovered = 0;
    int m_lastHover = 0;
    bool m_monthRedraw = false;
    std::vector<CellPaint> m_paints;
};

} // namespace tavrin
