/*
 * Steps through lunar years and months, where a leap month follows the plain one of the same
 * number, and converts the day found to a solar date.
 */
#include "LunarPicking.h"

#include "calendar/LunarCalendar.h"

#include <algorithm>

namespace tavrin::LunarPicking {

QStringList YearItems(DateTime today)
{
    const auto lunar = LunarCalendar::SolarToLunar(today);
    // In January the lunar year is still the previous one; the solar year serves only when the
    // conversion fails.
    const int thisYear = lunar ? lunar->year : today.year();
    QStringList items;
    // Newest first: 2024 gives 2028 down to 1919, cut to the range from FirstYear to LastYear.
    for (int year = std::min(thisYear + 4, LastYear); year >= std::max(thisYear - 105, FirstYear); --year)
        items.append(QString::number(year));
    return items;
}

std::optional<DateTime> SolarDayOf(LunarDate date)
{
    // A leap mark that the year does not have falls back to the plain month.
    if (date.leap && LunarCalendar::LeapMonthOf(date.year) != date.month)
        date.leap = false;
    const int length = LunarCalendar::LunarMonthDays(date.year, date.month, date.leap);
    if (length == 0 || date.day < 1)
        return std::nullopt;
    // Day 30 in a month of 29 days becomes 29.
    date.day = std::min(date.day, length);
    return LunarCalendar::LunarToSolar(date);
}

LunarDate NextLunarMonth(LunarDate month)
{
    // With a leap fourth month, plain 4 leads to leap 4, and that leads to 5.
    if (!month.leap && LunarCalendar::LeapMonthOf(month.year) == month.month)
        return { month.year, month.month, month.day, true };
    if (month.month == 12)
        return { month.year + 1, 1, month.day, false };
    return { month.year, month.month + 1, month.day, false };
}

std::optional<DateTime> FirstMonthWithDay(LunarDate from, int day)
{
    LunarDate month = from;
    // Tries 13 months, the starting one included, as many as a leap year has. Day 30 passes over
    // months of 29 days, and day 31 finds none.
    for (int step = 0; step <= 12; ++step) {
        if (LunarCalendar::LunarMonthDays(month.year, month.month, month.leap) >= day)
            return LunarCalendar::LunarToSolar({ month.year, month.month, day, month.leap });
        month = NextLunarMonth(month);
    }
    return std::nullopt;
}

} // namespace tavrin::LunarPicking
