/*
 * Checks the table of solar-term moments and the lookups built on it. A few published moments
 * anchor the absolute times, and a sweep over the whole table then checks order, spacing and
 * months, and that moment and termOnDay agree. The last tests cover the two ways to a term's name:
 * SolarTermOf starts from a lunar date and accepts any day, while SolarTermLabel starts from a
 * Gregorian day and answers only inside a window for the month. Both depend on the lunar
 * conversion range, which is narrower than the years of the table.
 */
#include "CalendarPrinters.h"

#include "calendar/CalendarNames.h"
#include "calendar/LunarCalendar.h"
#include "calendar/SolarTermTable.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tavrin;

namespace {

struct KnownMoment
{
    int year;
    // Terms are numbered from 1 within the Gregorian year, two to a month, so 3 is the first term
    // of February, 立春.
    int term;
    DateTime moment;
};

} // namespace

// Published moments (China Standard Time); the generated table must agree within a minute.
TEST(SolarTermTable, AgreesWithPublishedMomentsWithinAMinute)
{
    const KnownMoment known[] = {
        {2024, 1, DateTime::fromParts(2024, 1, 6, 4, 49, 2)},
        {2024, 2, DateTime::fromParts(2024, 1, 20, 22, 7, 1)},
        {2024, 3, DateTime::fromParts(2024, 2, 4, 16, 26, 47)},
        {2024, 4, DateTime::fromParts(2024, 2, 19, 12, 12, 50)},
        {2024, 5, DateTime::fromParts(2024, 3, 5, 10, 22, 26)},
        {2024, 6, DateTime::fromParts(2024, 3, 20, 11, 6, 4)},
        {2024, 23, DateTime::fromParts(2024, 12, 6, 23, 16, 41)},
        {2024, 24, DateTime::fromParts(2024, 12, 21, 17, 20, 13)},
        {2009, 3, DateTime::fromParts(2009, 2, 4, 0, 49, 45)},
    };
    for (const KnownMoment& k : known) {
        const std::optional<DateTime> moment = SolarTermTable::moment(k.year, k.term);
        // Stops the test before the dereference below when the table has no such moment.
        ASSERT_TRUE(moment);
        // The difference may have either sign, so the absolute value lets the table be up to a
        // minute early or late.
        EXPECT_LE(std::abs(moment->secondsTo(k.moment)), 60)
            << k.year << ' ' << CalendarNames::SolarTerm(k.term).toStdString() << ": "
            << FormatDateTime(*moment, 0).toStdString();
    }
}

// Terms whose day falls outside the usual window of their month.
TEST(SolarTermTable, UnusualTermDays)
{
    EXPECT_EQ(SolarTermTable::termOnDay(2048, 6, 20), 12);  // 夏至
    EXPECT_EQ(SolarTermTable::termOnDay(2048, 11, 21), 22); // 小雪
    EXPECT_EQ(SolarTermTable::termOnDay(2048, 10, 7), 19);  // 寒露
    EXPECT_EQ(SolarTermTable::termOnDay(2044, 10, 7), 19);
    // A term belongs to a single day: 夏至 was found on the 20th, so the 21st, a more usual date for
    // it, must give 0.
    EXPECT_EQ(SolarTermTable::termOnDay(2048, 6, 21), 0);
}

// Every year holds 24 terms in calendar order, about 15 days apart, at their usual dates.
TEST(SolarTermTable, EveryYearHasItsTermsInOrder)
{
    for (int year = SolarTermTable::FirstYear; year <= SolarTermTable::LastYear; ++year) {
        // Only a starting value. The gap is measured from term 2 onwards, because the previous
        // term of the first one lies in the year before.
        DateTime previous = DateTime::fromParts(year, 1, 1);
        for (int term = 1; term <= SolarTermTable::TermsPerYear; ++term) {
            const DateTime moment = SolarTermTable::moment(year, term).value();
            ASSERT_EQ(moment.year(), year);
            // Two terms fall in each month: terms 1 and 2 give 1, and terms 23 and 24 give 12.
            ASSERT_EQ(moment.month(), (term + 1) / 2) << year << " term " << term;
            if (term > 1) {
                const int64_t gap = previous.secondsTo(moment);
                ASSERT_GT(gap, 14 * DateTime::SecondsPerDay) << year << " term " << term;
                ASSERT_LT(gap, 16 * DateTime::SecondsPerDay) << year << " term " << term;
            }
            // termOnDay must invert moment. It is given only the date, so the time of day within
            // the moment must not matter.
            ASSERT_EQ(SolarTermTable::termOnDay(year, moment.month(), moment.day()), term);
            previous = moment;
        }
    }
}

TEST(SolarTermTable, YearsOutsideTheTableHaveNoTerms)
{
    EXPECT_TRUE(SolarTermTable::yearMoments(1879).empty());
    EXPECT_TRUE(SolarTermTable::yearMoments(2080).empty());
    EXPECT_EQ(SolarTermTable::yearMoments(1880).size(), 24u);
    EXPECT_EQ(SolarTermTable::yearMoments(2079).size(), 24u);
    // Both arguments have limits: the year has to be in the table, here 1880 to 2079, and the term
    // has to lie between 1 and 24.
    EXPECT_FALSE(SolarTermTable::moment(2080, 1));
    EXPECT_FALSE(SolarTermTable::moment(2024, 0));
    EXPECT_FALSE(SolarTermTable::moment(2024, 25));
    EXPECT_EQ(SolarTermTable::termOnDay(2080, 1, 5), 0);
}

TEST(SolarTermOf, NamesTheTermOnTheGregorianDayOfALunarDate)
{
    using LunarCalendar::SolarTermOf;
    // The lunar date is turned back into its Gregorian day before the term is looked up.
    // 2024-02-04 is 腊月廿五 of lunar 2023 and still finds the 立春 of 2024.
    EXPECT_EQ(SolarTermOf(LunarCalendar::SolarToLunar(DateTime::fromParts(2024, 2, 4)).value()), "立春");
    EXPECT_EQ(SolarTermOf(LunarCalendar::SolarToLunar(DateTime::fromParts(2024, 12, 21)).value()), "冬至");
    EXPECT_EQ(SolarTermOf(LunarCalendar::SolarToLunar(DateTime::fromParts(2024, 2, 5)).value()), "");
    // No window here: the term is found whatever its day.
    EXPECT_EQ(SolarTermOf(LunarCalendar::SolarToLunar(DateTime::fromParts(2048, 6, 20)).value()), "夏至");
    // Lunar 2049 begins after the last convertible day, so there is no Gregorian day to look up.
    EXPECT_EQ(SolarTermOf(LunarDate{2049, 1, 1, false}), "");
    EXPECT_EQ(SolarTermOf(LunarDate{}), "");
}

TEST(SolarTermLabel, OnlyInsideTheMonthWindows)
{
    using LunarCalendar::SolarTermLabel;
    EXPECT_EQ(SolarTermLabel(2024, 4, 4), "清明");
    EXPECT_EQ(SolarTermLabel(2024, 6, 21), "夏至");
    EXPECT_EQ(SolarTermLabel(2024, 4, 5), "");
    // Term days outside their window get no label.
    EXPECT_EQ(SolarTermLabel(2048, 6, 20), "");
    // termOnDay does find 小雪 on this day, so it is the window that withholds the label and not the
    // table.
    EXPECT_EQ(SolarTermLabel(2048, 11, 21), "");
    EXPECT_EQ(SolarTermLabel(2048, 10, 7), "");
    EXPECT_EQ(SolarTermLabel(2044, 10, 7), "");
    // Outside the conversion range there is nothing to look up, table or not.
    EXPECT_EQ(SolarTermLabel(1900, 1, 6), "");
    // The table reaches 2079, but conversion ends with 2048, and the label needs both.
    EXPECT_EQ(SolarTermLabel(2049, 1, 5), "");
    // Dates that do not exist, such as month 13 or 30 February, give no label instead of rolling
    // over to a neighbouring day.
    EXPECT_EQ(SolarTermLabel(2024, 13, 5), "");
    EXPECT_EQ(SolarTermLabel(2023, 2, 30), "");
}
