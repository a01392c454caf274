#pragma once

#include <cstdint>

namespace tavrin {

// The lunar years 1901..2049: month sizes, leap months and where each year and month
// begins, laid out once at compile time so that conversions are plain look-ups.
//
// Months of a year are counted in calendar order by their "ordinal" 0..12: without a
// leap month ordinal i is month i+1; with leap month L the leap month sits at ordinal L,
// right after the ordinary month L.
class LunarYearTable
{
public:
    static constexpr int FirstYear = 1901;
    static constexpr int LastYear = 2049;

    // Day numbers (days since 1899-12-30) of the first and last convertible days:
    // 1901-02-19 (1901 正月初一) and 2048-12-31.
    static constexpr int64_t FirstDay = 416;
    static constexpr int64_t LastDay = 54423;

    static constexpr bool contains(int year) { return year >= FirstYear && year <= LastYear; }

    // The rest take a year inside the table.
    static int leapMonth(int year);
    // 30 or 29 for an existing month; 0 when leap is set and the month is not the leap month.
    static int monthDays(int year, int month, bool leap);
    static int yearDays(int year);
    static int monthCount(int year) { return leapMonth(year) == 0 ? 12 : 13; }

    // Day number of the year's first day (正月初一).
    static int64_t yearStartDay(int year);
    // Days from the year's first day to the first day of the month at this ordinal.
    static int monthStartOffset(int year, int ordinal);

    // Ordinal of an existing month (leap only when it is the year's leap month), and back.
    static int ordinalOf(int year, int month, bool leap);
    static void monthAtOrdinal(int year, int ordinal, int& month, bool& leap);

    // The year whose days include this day number; the day must lie in FirstDay..LastDay.
    static int yearOfDay(int64_t dayNumber);
};

} // namespace tavrin
