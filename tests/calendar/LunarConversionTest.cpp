/*
 * Checks the conversion between Gregorian days and lunar dates, first against listed facts and
 * then against itself. The listed cases fix the leap months, the month lengths and both ends of
 * the convertible range. LunarMonthDays and LeapMonthOf then serve as the yardstick in the two
 * exhaustive tests at the end, so an error in either can show up there too. One of those walks the
 * range day by day through SolarToLunar and back; the other collects the lunar dates that walk can
 * reach and compares LunarToSolar with that set over a wider box of dates.
 */
#include "CalendarPrinters.h"

#include "calendar/LunarCalendar.h"
#include "calendar/LunarYearTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace tavrin;
using namespace tavrin::LunarCalendar;

namespace {

DateTime Day(int year, int month, int day)
{
    return DateTime::fromParts(year, month, day);
}

std::optional<LunarDate> Lunar(int year, int month, int day, bool leap = false)
{
    return LunarDate{year, month, day, leap};
}

} // namespace

TEST(LunarYearTable, RangeConstantsAreTheFirstAndLastConvertibleDays)
{
    EXPECT_EQ(LunarYearTable::FirstDay, DayNumberFromCivil(1901, 2, 19));
    EXPECT_EQ(LunarYearTable::LastDay, DayNumberFromCivil(2048, 12, 31));
}

TEST(LunarYearTable, LeapMonthsAreExactlyTheListedOnes)
{
    const std::map<int, int> listed = {
        {1903, 5}, {1906, 4}, {1909, 2}, {1911, 6}, {1914, 5}, {1917, 2}, {1919, 7}, {1922, 5}, {1925, 4},
        {1928, 2}, {1930, 6}, {1933, 5}, {1936, 3}, {1938, 7}, {1941, 6}, {1944, 4}, {1947, 2}, {1949, 7},
        {1952, 5}, {1955, 3}, {1957, 8}, {1960, 6}, {1963, 4}, {1966, 3}, {1968, 7}, {1971, 5}, {1974, 4},
        {1976, 8}, {1979, 6}, {1982, 4}, {1984, 10}, {1987, 6}, {1990, 5}, {1993, 3}, {1995, 8}, {1998, 5},
        {2001, 4}, {2004, 2}, {2006, 7}, {2009, 5}, {2012, 4}, {2014, 9}, {2017, 6}, {2020, 4}, {2023, 2},
        {2025, 6}, {2028, 5}, {2031, 3}, {2033, 11}, {2036, 6}, {2039, 5}, {2042, 2}, {2044, 7}, {2047, 5},
    };
    for (int year = 1901; year <= 2049; ++year) {
        const auto it = listed.find(year);
        // A year missing from the map must answer 0, so an extra leap month fails just as a lost
        // or wrong one does: 2023 expects 2, while 2024 is not listed and expects 0.
        EXPECT_EQ(LeapMonthOf(year), it == listed.end() ? 0 : it->second) << year;
    }
}

TEST(LunarYearTable, YearLengthsAreThoseOfRealLunarYears)
{
    for (int year = 1901; year <= 2049; ++year) {
        int days = 0;
        for (int month = 1; month <= 12; ++month) {
            days += LunarMonthDays(year, month, false);
            // Asking for the leap variant of each month does not inflate the sum, because
            // LunarMonthDays gives 0 unless the month is that year's leap month. In 2023 this line
            // adds 29 days for leap month 2 and 0 for the other eleven.
            days += LunarMonthDays(year, month, true);
        }
        EXPECT_EQ(days, LunarYearTable::yearDays(year)) << year;
        // Lunar months have 29 or 30 days, so twelve come to about 354 and thirteen to about 384.
        // The windows allow one day either way, and the gap between them exposes a leap month that
        // is counted twice or not at all.
        if (LeapMonthOf(year) == 0) {
            EXPECT_TRUE(days >= 353 && days <= 355) << year << ": " << days;
        } else {
            EXPECT_TRUE(days >= 383 && days <= 385) << year << ": " << days;
        }
    }
}

TEST(LunarMonthDays, SizesAndRejections)
{
    struct Case
    {
        int year, month;
        bool leap;
        int days;
    };
    // The words quoted beside the cases are read from bit 15 down, one bit for each month, where a
    // set bit means 30 days and a clear one 29. The leap month takes the bit after its ordinary
    // twin and pushes the later months down by one. 0x4DA8 starts 0100: bit 14 is set, so month 2
    // of 2023 has 30 days, and bit 13 is clear, so leap month 2 has 29.
    const Case cases[] = {
        {1901, 1, false, 29}, // 0x4AE0: bit 15 clear
        {1901, 2, false, 30},
        {1903, 5, false, 29}, // 0x5268, leap month 5: month 5 bit 11, leap bit 10
        {1903, 5, true, 29},
        {1903, 6, false, 30}, // bit 9
        {1903, 12, false, 30}, // bit 3, only used in a leap year
        {2023, 2, false, 30}, // 0x4DA8, leap month 2
        {2023, 2, true, 29},
        {2023, 3, true, 0}, // 2023's leap month is 2
        {2024, 1, true, 0}, // no leap month at all
        {2049, 12, false, 29}, // last table year
        {1900, 1, false, 0},
        {2050, 1, false, 0},
        {2024, 0, false, 0},
        {2024, 13, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LunarMonthDays(c.year, c.month, c.leap), c.days) << c.year << '-' << c.month << (c.leap ? " leap" : "");
    }
}

TEST(LeapMonthOf, OutOfTableYearsGive65535)
{
    // The value outside the table differs from 0, which means a known year without a leap month.
    // No month number equals 65535, so a test such as month == LeapMonthOf(year) is simply false
    // for those years.
    EXPECT_EQ(LeapMonthOf(1900), 65535);
    EXPECT_EQ(LeapMonthOf(2050), 65535);
    EXPECT_EQ(LeapMonthOf(1901), 0);
    EXPECT_EQ(LeapMonthOf(2033), 11);
    EXPECT_EQ(LeapMonthOf(2049), 0);
}

TEST(SolarToLunar, EdgesOfTheRangeAndOfLeapMonths)
{
    // The 2023 rows step over both edges of a leap month: ordinary month 2 runs for 30 days from
    // 20 February to 21 March, leap month 2 for 29 days from 22 March to 19 April, and month 3
    // follows. The row at 23:59:59 shows that the time of day does not move the lunar date.
    const std::pair<DateTime, std::optional<LunarDate>> cases[] = {
        {Day(1901, 2, 19), Lunar(1901, 1, 1)},
        {Day(1901, 2, 18), std::nullopt},
        {Day(2048, 12, 31), Lunar(2048, 11, 27)},
        {Day(2049, 1, 1), std::nullopt},
        {Day(2024, 2, 9), Lunar(2023, 12, 30)},
        {Day(2024, 2, 10), Lunar(2024, 1, 1)},
        {Day(2023, 2, 20), Lunar(2023, 2, 1)},
        {Day(2023, 3, 21), Lunar(2023, 2, 30)},
        {Day(2023, 3, 22), Lunar(2023, 2, 1, true)},
        {Day(2023, 4, 19), Lunar(2023, 2, 29, true)},
        {Day(2023, 4, 20), Lunar(2023, 3, 1)},
        {Day(2033, 12, 22), Lunar(2033, 11, 1, true)}, // the rare leap 11th month
        {DateTime::fromParts(2024, 2, 10, 23, 59, 59), Lunar(2024, 1, 1)},
        {Day(1800, 1, 1), std::nullopt},
        {Day(9999, 12, 31), std::nullopt},
    };
    for (const auto& [date, expected] : cases) {
        EXPECT_EQ(SolarToLunar(date), expected) << FormatDateTime(date, 1).toStdString();
    }
}

TEST(SolarToLunar, SpringFestivalDates)
{
    const DateTime newYears[] = {
        Day(1901, 2, 19), Day(1912, 2, 18), Day(1949, 1, 29), Day(1950, 2, 17), Day(1966, 1, 21),
        Day(1976, 1, 31), Day(1984, 2, 2), Day(1990, 1, 27), Day(2000, 2, 5), Day(2008, 2, 7),
        Day(2012, 1, 23), Day(2020, 1, 25), Day(2023, 1, 22), Day(2025, 1, 29), Day(2026, 2, 17),
        Day(2030, 2, 3), Day(2048, 2, 14),
    };
    for (const DateTime& day : newYears) {
        EXPECT_EQ(SolarToLunar(day), Lunar(day.year(), 1, 1)) << FormatDateTime(day, 1).toStdString();
        // The day before the 1901 new year lies outside the range, so SolarToLunar has no value
        // there and value() would throw.
        if (day.year() > 1901) {
            EXPECT_EQ(SolarToLunar(day.addDays(-1)).value().year, day.year() - 1);
        }
    }
}

TEST(LunarToSolar, ResultsAndFailures)
{
    // The day is checked against the month actually meant: day 30 exists in ordinary month 2 of
    // 2023 but not in its leap twin. Lunar 2048 runs on past the last convertible day, so its
    // dates from 11-28 onwards fail although the month table covers them.
    const std::pair<LunarDate, std::optional<DateTime>> cases[] = {
        {{2023, 2, 1, true}, Day(2023, 3, 22)},
        {{2023, 2, 1, false}, Day(2023, 2, 20)},
        {{2023, 3, 1, true}, Day(2023, 4, 20)}, // 3 is not 2023's leap month: the flag is ignored
        {{2024, 1, 1, true}, Day(2024, 2, 10)},
        {{1901, 1, 1, false}, Day(1901, 2, 19)},
        {{2048, 11, 27, false}, Day(2048, 12, 31)},
        {{2048, 11, 28, false}, std::nullopt}, // would be 2049-01-01
        {{2048, 12, 1, false}, std::nullopt},
        {{2049, 1, 1, false}, std::nullopt},
        {{2049, 6, 15, false}, std::nullopt},
        {{2023, 2, 30, false}, Day(2023, 3, 21)},
        {{2023, 2, 30, true}, std::nullopt}, // the leap month has 29 days
        {{2023, 2, 0, false}, std::nullopt},
        {{2023, 2, -1, false}, std::nullopt},
        {{2023, 2, 31, false}, std::nullopt},
        {{2023, 0, 1, false}, std::nullopt},
        {{2023, 13, 1, false}, std::nullopt},
        {{1900, 12, 1, false}, std::nullopt},
    };
    for (const auto& [lunar, expected] : cases) {
        EXPECT_EQ(LunarToSolar(lunar), expected) << ::testing::PrintToString(lunar);
    }
    // The result is the start of the day. The round trip below relies on this when it compares
    // whole DateTime values.
    EXPECT_EQ(LunarToSolar(LunarDate{2023, 2, 1, true}).value().secondOfDay(), 0);
}

// Walks every convertible day: consecutive days must be consecutive lunar days, months
// must have the sizes LunarMonthDays gives, and every lunar date must map back.
TEST(LunarConversion, EveryDayOfTheRangeRoundTrips)
{
    std::optional<LunarDate> previous;
    int checked = 0;
    for (int64_t day = LunarYearTable::FirstDay; day <= LunarYearTable::LastDay; ++day) {
        const DateTime date = DateTime::fromSeconds(day * DateTime::SecondsPerDay);
        const std::optional<LunarDate> lunar = SolarToLunar(date);
        ASSERT_TRUE(lunar) << FormatDateTime(date, 1).toStdString();
        ASSERT_EQ(LunarToSolar(*lunar), date) << ::testing::PrintToString(*lunar);
        if (previous) {
            // A new month may start only once the previous one is complete. On 2023-03-22 the
            // lunar day is 1, so the day before must have been 30, the length of ordinary month 2.
            if (lunar->day == 1) {
                ASSERT_EQ(previous->day, LunarMonthDays(previous->year, previous->month, previous->leap))
                    << FormatDateTime(date, 1).toStdString();
            } else {
                ASSERT_EQ(*lunar, (LunarDate{previous->year, previous->month, previous->day + 1, previous->leap}));
            }
        }
        previous = lunar;
        ++checked;
    }
    // Guards against a loop that covers too little. 1901 to 2048 is 148 years with 37 leap days,
    // 54057 days in all; the 49 days before 19 February 1901 are left out, which gives 54008.
    EXPECT_EQ(checked, 54008);
}

TEST(LunarConversion, LunarToSolarFailsExactlyForDatesNoDayMapsTo)
{
    std::set<std::tuple<int, int, int, bool>> reachable;
    for (int64_t day = LunarYearTable::FirstDay; day <= LunarYearTable::LastDay; ++day) {
        const LunarDate lunar = SolarToLunar(DateTime::fromSeconds(day * DateTime::SecondsPerDay)).value();
        reachable.emplace(lunar.year, lunar.month, lunar.day, lunar.leap);
    }
    // The box reaches past the table years, the months and the month lengths on both sides, so
    // zero, negative and oversized parts are tried in combination.
    for (int year = 1899; year <= 2051; ++year) {
        for (int month = -1; month <= 14; ++month) {
            for (int day = -1; day <= 32; ++day) {
                for (bool leap : {false, true}) {
                    // A leap flag on any other month is ignored, so the lookup has to drop it as
                    // well. {2023, 3, 1, leap} is looked up as ordinary 2023-3-1, which exists,
                    // and a result is therefore expected.
                    const bool effectiveLeap = leap && month == LeapMonthOf(year);
                    const bool exists = reachable.count({year, month, day, effectiveLeap}) > 0;
                    const std::optional<DateTime> result = LunarToSolar(LunarDate{year, month, day, leap});
                    ASSERT_EQ(result.has_value(), exists) << year << '-' << month << '-' << day << (leap ? " leap" : "");
                    if (result) {
                        // Converting back gives the effective flag, not the one passed in, so an
                        // ignored leap flag does not survive the round trip.
                        ASSERT_EQ(SolarToLunar(*result), (LunarDate{year, month, day, effectiveLeap}));
                    }
                }
            }
        }
    }
}
