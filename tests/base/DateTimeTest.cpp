#include "base/Clock.h"
#include "base/DateTime.h"

#include <gtest/gtest.h>

using tavrin::DateTime;

TEST(DateTime, SerialCountsDaysFrom1899_12_30WithTimeAsFraction)
{
    EXPECT_EQ(DateTime::fromParts(1899, 12, 30).serial(), 0.0);
    EXPECT_EQ(DateTime::fromParts(1900, 1, 1).dayNumber(), 2);
    EXPECT_EQ(DateTime::fromParts(2000, 1, 1).dayNumber(), 36526);
    EXPECT_DOUBLE_EQ(DateTime::fromParts(2000, 1, 1, 18, 0, 0).serial(), 36526.75);
    EXPECT_EQ(DateTime::fromSerial(36526.75), DateTime::fromParts(2000, 1, 1, 18));
    // Before the epoch the day counts down while the fraction still gives the time of day.
    EXPECT_EQ(DateTime::fromParts(1899, 12, 29, 6).dayNumber(), -1);
    EXPECT_EQ(DateTime::fromParts(1899, 12, 29, 6).hour(), 6);
}

TEST(DateTime, PartsRoundTripAcrossTheCalendar)
{
    for (int64_t day = DateTime::fromParts(1880, 1, 1).dayNumber(); day < DateTime::fromParts(2101, 1, 1).dayNumber(); day += 7) {
        const DateTime d = DateTime::fromSeconds(day * DateTime::SecondsPerDay + 3723);
        EXPECT_EQ(DateTime::fromParts(d.year(), d.month(), d.day(), d.hour(), d.minute(), d.second()), d);
    }
}

TEST(DateTime, WeekdayRunsFromSunday1ToSaturday7)
{
    EXPECT_EQ(DateTime::fromParts(1899, 12, 30).weekday(), 7); // Saturday
    EXPECT_EQ(DateTime::fromParts(2024, 3, 10).weekday(), 1);  // Sunday
    EXPECT_EQ(DateTime::fromParts(2024, 3, 16, 23, 59, 59).weekday(), 7);
    EXPECT_EQ(DateTime::fromParts(1899, 12, 24).weekday(), 1);
}

TEST(DateTime, DateAndTimeOfValues)
{
    const DateTime t = DateTime::fromParts(2024, 2, 29, 13, 14, 15);
    EXPECT_EQ(t.datePart(), DateTime::fromParts(2024, 2, 29));
    EXPECT_EQ(t.timePart(), DateTime::fromParts(2000, 1, 1, 13, 14, 15));
    EXPECT_EQ(DateTime::timeOfDay(13, 14, 15), t.timePart());
}

TEST(DateTime, MonthLengthsAndMonthArithmetic)
{
    EXPECT_EQ(DateTime::daysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::daysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::daysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::daysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::fromParts(2024, 1, 31, 8).addMonths(1), DateTime::fromParts(2024, 2, 29, 8));
    EXPECT_EQ(DateTime::fromParts(2024, 12, 15).addMonths(1), DateTime::fromParts(2025, 1, 15));
    EXPECT_EQ(DateTime::fromParts(2024, 1, 15).addMonths(-13), DateTime::fromParts(2022, 12, 15));
    EXPECT_EQ(DateTime::fromParts(2024, 2, 29).addYears(1), DateTime::fromParts(2025, 2, 28));
    EXPECT_EQ(DateTime::fromParts(2024, 12, 31, 23, 59, 59).addSeconds(1), DateTime::fromParts(2025, 1, 1));
}

TEST(DateTime, ParsesTheStoredFormsAndRejectsOthers)
{
    EXPECT_EQ(DateTime::parse(u"2024-03-05 07:08:09"), DateTime::fromParts(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(DateTime::parse(u"2024-3-5"), DateTime::fromParts(2024, 3, 5));
    for (const char16_t* bad : {u"", u"2024-02-30", u"2024-03-05 24:00:00", u"2024/03/05", u"2024-03-05 07:08", u"x"}) {
        EXPECT_FALSE(DateTime::parse(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    }
}

TEST(Clock, ManualClockStandsStillUntilMoved)
{
    tavrin::ManualClock clock(DateTime::fromParts(2024, 1, 1));
    clock.advance(61);
    EXPECT_EQ(clock.now(), DateTime::fromParts(2024, 1, 1, 0, 1, 1));
    clock.set(DateTime::fromParts(2030, 5, 6));
    EXPECT_EQ(clock.now(), DateTime::fromParts(2030, 5, 6));
}
