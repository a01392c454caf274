#include "DatePickerModel.h"

#include <algorithm>
#include <utility>

namespace tavrin {

namespace {

struct Zone
{
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The header's arrows beside the year and the month, and the close mark "X".
constexpr Zone YearBack{ 60, 8, 70, 25 };
constexpr Zone YearOn{ 120, 8, 130, 25 };
constexpr Zone MonthBack{ 160, 8, 170, 25 };
constexpr Zone MonthOn{ 200, 8, 210, 25 };
constexpr Zone CloseMark{ 260, 2, 286, 10 };

} // namespace

void DatePickerModel::Reset()
{
    m_marked = 0;
    m_hovered = 0;
    m_lastHover = 0;
    m_offset = 0;
    m_days = 0;
    m_paints.clear();
}

void DatePickerModel::ShowMonth(int year, int month, int day, int markDay, const DatePickerGeometry& geometry)
{
    m_geometry = geometry;
    m_year = year;
    m_month = std::clamp(month, 1, 12);
    m_day = day;
    m_offset = DateTime::fromParts(m_year, m_month, 1).weekday() - 1;
    m_days = DateTime::daysInMonth(m_year, m_month);
    // The whole month is drawn again: earlier cell paints are void.
    m_paints.clear();
    m_monthRedraw = true;
    if (IsValidDay(markDay)) {
        paint(markDay, CellLook::Mark);
        m_marked = markDay;
    }
    m_hovered = 0;
}

std::optional<int> DatePickerModel::DayAt(int x, int y) const
{
    const DatePickerGeometry& g = m_geometry;
    if (x < g.x0 || x > g.dayAreaRight() || y < g.dayAreaTop() || y > g.dayAreaBottom())
        return std::nullopt;
    // The area's right edge lies one line past the last column: it still belongs to the
    // last column, not to the next row's first.
    const int column = std::min((x - g.x0) / (g.cellWidth + 1), 6);
    const int row = (y - g.rowTop()) / (g.cellHeight + 1);
    return column + 7 * row + 1 - m_offset;
}

DatePickerModel::PressResult DatePickerModel::PressAt(int x, int y, DateTime now)
{
    if (const std::optional<int> day = DayAt(x, y)) {
        const int t = *day;
        if (IsValidDay(t)) {
            if (t != m_marked && IsValidDay(m_marked))
                paint(m_marked, CellLook::Clean);
            paint(t, CellLook::Mark);
            m_marked = t;
            m_day = t;
        }
        // An empty cell answers the marked day; a marked day or today's day past the shown
        // month's end becomes its last day.
        const int chosen = std::clamp(m_marked != 0 ? m_marked : now.day(), 1, m_days);
        return { PressOutcome::Picked,
            DateTime::fromParts(m_year, m_month, chosen, now.hour(), now.minute(), now.second()) };
    }
    if (YearBack.contains(x, y)) {
        step(m_year - 1 < FirstYear ? now.year() : m_year - 1, m_month);
        return {};
    }
    if (YearOn.contains(x, y)) {
        step(m_year + 1 > LastYear ? now.year() : m_year + 1, m_month);
        return {};
    }
    if (MonthBack.contains(x, y)) {
        step(m_month == 1 ? m_year - 1 : m_year, m_month == 1 ? 12 : m_month - 1);
        return {};
    }
    if (MonthOn.contains(x, y)) {
        step(m_month == 12 ? m_year + 1 : m_year, m_month == 12 ? 1 : m_month + 1);
        return {};
    }
    if (CloseMark.contains(x, y))
        return { PressOutcome::Close, {} };
    return {};
}

void DatePickerModel::step(int year, int month)
{
    ShowMonth(year, month, m_marked, m_marked, m_geometry);
}

int DatePickerModel::MoveAt(int x, int y)
{
    if (const std::optional<int> day = DayAt(x, y)) {
        const int t = *day;
        if (t != m_hovered && m_hovered != 0)
            restoreHovered();
        if (IsValidDay(t) && t != m_lastHover) {
            paint(t, CellLook::Hover);
            m_hovered = t;
        }
        m_lastHover = t;
        return t;
    }
    if (m_lastHover == 0)
        return 0;
    if (m_hovered != 0)
        restoreHovered();
    m_lastHover = 0;
    return 0;
}

void DatePickerModel::restoreHovered()
{
    paint(m_hovered, m_hovered == m_marked ? CellLook::Mark : CellLook::Clean);
    // Nothing is highlighted any more; a later move onto the same day highlights it again.
    m_hovered = 0;
}

void DatePickerModel::paint(int day, CellLook look)
{
    if (IsValidDay(day))
        m_paints.push_back({ day, look });
}

bool DatePickerModel::TakeMonthRedraw()
{
    return std::exchange(m_monthRedraw, false);
}

std::vector<DatePickerModel::CellPaint> DatePickerModel::TakeCellPaints()
{
    return std::exchange(m_paints, {});
}

} // namespace tavrin
