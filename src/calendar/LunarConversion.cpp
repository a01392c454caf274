/*
 * Converts between Gregorian days and lunar dates through day numbers. A lunar date is the start
 * day of its year, plus the offset of its month, plus the day less one; SolarToLunar takes such a
 * sum apart and LunarToSolar builds it.
 */
#include "LunarCalendar.h"

#include "LunarYearTable.h"

namespace tavrin::LunarCalendar {

std::optional<LunarDate> SolarToLunar(DateTime date)
{
    const int64_t day = date.dayNumber();
    // yearOfDay accepts only days in this range, so the test must come first.
    if (day < LunarYearTable::FirstDay || day > LunarYearTable::LastDay) {
        return std::nullopt;
    }
    LunarDate lunar;
    lunar.year = LunarYearTable::yearOfDay(day);
    const auto offset = static_cast<int>(day - LunarYearTable::yearStartDay(lunar.year));
    int ordinal = LunarYearTable::monthCount(lunar.year) - 1;
    // Walks back from the year's last month to the one that begins on or before the day. It stops
    // at ordinal 0 at the latest, whose offset is 0.
    while (LunarYearTable::monthStartOffset(lunar.year, ordinal) > offset) {
        --ordinal;
    }
    LunarYearTable::monthAtOrdinal(lunar.year, ordinal, lunar.month, lunar.leap);
    lunar.day = offset - LunarYearTable::monthStartOffset(lunar.year, ordinal) + 1;
    return lunar;
}

std::optional<DateTime> LunarToSolar(const LunarDate& date)
{
    if (!LunarYearTable::contains(date.year) || date.month < 1 || date.month > 12) {
        return std::nullopt;
    }
    const bool leap = date.leap && date.month == LunarYearTable::leapMonth(date.year);
    if (date.day < 1 || date.day > LunarYearTable::monthDays(date.year, date.month, leap)) {
        return std::nullopt;
    }
    const int ordinal = LunarYearTable::ordinalOf(date.year, date.month, leap);
    const int64_t day = LunarYearTable::yearStartDay(date.year)
        + LunarYearTable::monthStartOffset(date.year, ordinal) + date.day - 1;
    // The table reaches through 2049, so a lunar date late in 2048 can pass the checks above and
    // still lie beyond the last convertible day.
    if (day > LunarYearTable::LastDay) {
        return std::nullopt;
    }
    return DateTime::fromSeconds(day * DateTime::SecondsPerDay);
}

int LunarMonthDays(int year, int month, bool leap)
{
    if (!LunarYearTable::contains(year) || month < 1 || month > 12) {
        return 0;
    }
    return LunarYearTable::monthDays(year, month, leap);
}

int LeapMonthOf(int year)
{
    return LunarYearTable::contains(year) ? LunarYearTable::leapMonth(year) : LeapMonthUnknown;
}

} // namespace tavrin::LunarCalendar
