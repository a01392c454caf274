/*
 * Steps from one lunar month to the next and turns a lunar day number into a Gregorian day,
 * relying on LunarCalendar for leap months and month lengths.
 */
#include "LunarOccurrence.h"

#include "calendar/LunarCalendar.h"

#include <algorithm>

namespace tavrin {

LunarMonth NextLunarMonth(const LunarMonth& month)
{
    // With leap month 4, ordinary 4 leads to leap 4, and leap 4 to 5.
    if (!month.leap && LunarCalendar::LeapMonthOf(month.year) == month.month) {
        return {month.year, month.month, true};
    }
    if (month.month >= 12) {
        return {month.year + 1, 1, false};
    }
    return {month.year, month.month + 1, false};
}

std::optional<DateTime> LunarMatchDay(const LunarMonth& month, int64_t day)
{
    const int length = LunarCalendar::LunarMonthDays(month.year, month.month, month.leap);
    if (length == 0) {
        return std::nullopt;
    }
    // Day 30 of a 29-day month becomes 29.
    const int64_t matchDay = std::min<int64_t>(day, length);
    if (matchDay < 1) {
        return std::nullopt;
    }
    return LunarCalendar::LunarToSolar(LunarDate{month.year, month.month, static_cast<int>(matchDay), month.leap});
}

} // namespace tavrin
