/*
 * Finds the solar-term label of a day. A Gregorian day is first checked against the fixed window
 * table, then turned into a lunar date and handed to the lunar lookup, which turns it back into a
 * Gregorian day and asks the term table.
 */
#include "LunarCalendar.h"

#include "CalendarNames.h"
#include "SolarTermTable.h"

#include <array>

namespace tavrin::LunarCalendar {

namespace {

struct DayWindow
{
    int first;
    int last;
};

// The days of each month on which its two terms usually fall. Month grids only look a
// term up inside these windows.
constexpr std::array<std::array<DayWindow, 2>, 12> TermWindows = {{
    {{{5, 7}, {20, 21}}},
    {{{2, 5}, {18, 20}}},
    {{{3, 7}, {20, 22}}},
    {{{4, 6}, {19, 21}}},
    {{{5, 7}, {20, 22}}},
    {{{5, 7}, {21, 22}}},
    {{{6, 8}, {22, 24}}},
    {{{7, 9}, {22, 24}}},
    {{{7, 9}, {22, 24}}},
    {{{8, 9}, {23, 24}}},
    {{{7, 8}, {22, 23}}},
    {{{6, 8}, {21, 23}}},
}};

bool InTermWindow(int month, int day)
{
    // Checked before the subscript below, which does no bounds check of its own.
    if (month < 1 || month > 12) {
        return false;
    }
    for (const DayWindow& window : TermWindows[static_cast<size_t>(month - 1)]) {
        if (day >= window.first && day <= window.last) {
            return true;
        }
    }
    return false;
}

} // namespace

QString SolarTermOf(const LunarDate& date)
{
    const std::optional<DateTime> day = LunarToSolar(date);
    if (!day) {
        return {};
    }
    return CalendarNames::SolarTerm(SolarTermTable::termOnDay(day->year(), day->month(), day->day()));
}

QString SolarTermLabel(int year, int month, int day)
{
    // Ends most lookups before any calendar conversion: 10 February misses both 2..5 and 18..20,
    // so the label is empty.
    if (!InTermWindow(month, day)) {
        return {};
    }
    const std::optional<DateTime> date = DateTime::fromValidParts(year, month, day);
    if (!date) {
        return {};
    }
    return SolarTermOf(SolarToLunar(*date).value_or(LunarDate{}));
}

} // namespace tavrin::LunarCalendar
