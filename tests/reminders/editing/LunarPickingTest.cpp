/*
 * Tests the year list of the lunar pickers, the step from one lunar month to the next, and the
 * picks in the editor's once, monthly and yearly lunar modes. The editor tests open a reminder at
 * a fixed moment, choose a mode and pick values. They then compare the Gregorian start date in the
 * form with a fixed date or with one converted by LunarCalendar.
 */
#include "EditingRig.h"

#include "reminders/editing/EditorTexts.h"
#include "reminders/editing/LunarPicking.h"

#include "calendar/LunarCalendar.h"

namespace tavrin {
namespace {

// Gives a lunar date as the form's text fields. A date that does not convert is recorded as a
// failure and yields empty fields, so the empty optional is not read.
DateFields SolarFields(int year, int month, int day, bool leap = false)
{
    const auto solar = LunarCalendar::LunarToSolar({ year, month, day, leap });
    EXPECT_TRUE(solar.has_value());
    return solar ? DateFieldsOf(*solar) : DateFields();
}

// The first month of the lunar year with only 29 days.
int FirstShortMonth(int year)
{
    // Only plain months are looked at, not leap ones. A lunar month has 29 or 30 days, so the one
    // found has no thirtieth.
    for (int month = 1; month <= 12; ++month) {
        if (LunarCalendar::LunarMonthDays(year, month, false) == 29)
            return month;
    }
    ADD_FAILURE() << "no short month in " << year;
    return 1;
}

TEST(LunarYearItemsTest, RunFromFourYearsAheadDownToAHundredAndFiveBackInsideTheRange)
{
    // 14 March lies in lunar 2024, so the list runs from 2024 + 4 = 2028 down to 2024 - 105 =
    // 1919, which makes 110 entries.
    const QStringList in2024 = LunarPicking::YearItems(At(2024, 3, 14));
    EXPECT_EQ(in2024.size(), 110);
    EXPECT_EQ(in2024.first(), "2028");
    EXPECT_EQ(in2024.last(), "1919");
    // Early January still belongs to the lunar year before.
    EXPECT_EQ(LunarPicking::YearItems(At(2024, 1, 20)).first(), "2027");
    // Both ends are cut to the range: 2045 + 4 = 2049 becomes 2047, and 1950 - 105 = 1845 becomes
    // 1901.
    EXPECT_EQ(LunarPicking::YearItems(At(2045, 6, 1)).first(), "2047");
    EXPECT_EQ(LunarPicking::YearItems(At(1950, 6, 1)).last(), "1901");
    for (const QString& year : LunarPicking::YearItems(At(2049, 6, 1)))
        EXPECT_LE(year.toInt(), LunarPicking::LastYear);
}

TEST(LunarMonthStepTest, VisitsTheLeapMonthAndCrossesTheYearEnd)
{
    using LunarPicking::NextLunarMonth;
    // 2023 has a leap second month, so the order is 2, leap 2, 3.
    EXPECT_EQ(NextLunarMonth({ 2023, 2, 1, false }), (LunarDate{ 2023, 2, 1, true }));
    EXPECT_EQ(NextLunarMonth({ 2023, 2, 1, true }), (LunarDate{ 2023, 3, 1, false }));
    EXPECT_EQ(NextLunarMonth({ 2024, 12, 1, false }), (LunarDate{ 2025, 1, 1, false }));
}

TEST_F(EditingRig, TheOnceYearPickDropsALeapMonthTheNewYearDoesNotHave)
{
    open(At(2024, 3, 14, 9));
    // Choosing the mode also sets the lunar day to that of the clock, the fifth; the picks below
    // keep it.
    editing.ChooseMode(Q("农历(一次)"));
    form.lunarYear = Q("2023");
    form.lunarMonth = Q("二[闰月]");
    editing.PickLunarOnceYear(Q("2004"));
    // 2004 has a leap second month as well.
    EXPECT_EQ(form.lunarMonth, Q("二[闰月]"));
    EXPECT_EQ(form.startDate, SolarFields(2004, 2, 5, true));
    // The plain and the leap second month give different dates, so this shows that the leap mark
    // is used.
    EXPECT_NE(form.startDate, SolarFields(2004, 2, 5, false));

    editing.PickLunarOnceYear(Q("2024"));
    // 2024 has no leap month: the text falls back to the plain second month, whose fifth day is 14
    // March, and the list has 12 entries.
    EXPECT_EQ(form.lunarMonth, Q("二"));
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "03", "14" }));
    EXPECT_EQ(form.lunarMonthList.size(), 12);
}

TEST_F(EditingRig, TheOnceMonthPickShortensDayThirtyToTheMonthsLastDay)
{
    open(At(2024, 3, 14, 9));
    editing.ChooseMode(Q("农历(一次)"));
    const int shortMonth = FirstShortMonth(2024);
    // The day is picked before the month, so it is the month pick that has to shorten it.
    editing.PickLunarOnceDay(Q("三十"));
    editing.PickLunarOnceMonth(EditorTexts::LunarMonthText(shortMonth, false));
    EXPECT_EQ(form.lunarDay, Q("廿九"));
    EXPECT_EQ(form.lunarDayList.size(), 29);
    EXPECT_EQ(form.startDate, SolarFields(2024, shortMonth, 29));
}

TEST_F(EditingRig, DayThirtyInAShortMonthStillWritesAConvertibleDate)
{
    open(At(2024, 3, 14, 9));
    editing.ChooseMode(Q("农历(一次)"));
    const int shortMonth = FirstShortMonth(2024);
    // The other way round from the test above: the month is already short when day thirty is
    // picked, and the date is written for day 29.
    editing.PickLunarOnceMonth(EditorTexts::LunarMonthText(shortMonth, false));
    editing.PickLunarOnceDay(Q("三十"));
    EXPECT_EQ(form.startDate, SolarFields(2024, shortMonth, 29));
}

TEST_F(EditingRig, TheMonthlyLunarDayThirtyMovesOnToTheFirstMonthThatHasIt)
{
    // Find a day inside a 29-day month, then pick day 30 on it.
    const int shortMonth = FirstShortMonth(2024);
    // The third day lies well inside the month, so the search has to begin in a month without a
    // thirtieth day.
    const auto inShortMonth = LunarCalendar::LunarToSolar({ 2024, shortMonth, 3, false });
    ASSERT_TRUE(inShortMonth.has_value());
    open(inShortMonth->addSeconds(9 * 3600));
    editing.ChooseMode(Q("农历(每月)"));
    editing.PickLunarMonthlyDay(Q("三十"));
    const auto start = DateOf(form.startDate);
    ASSERT_TRUE(start.has_value());
    // Converting the result back shows which lunar month the pick landed in.
    const auto lunar = LunarCalendar::SolarToLunar(*start);
    ASSERT_TRUE(lunar.has_value());
    EXPECT_EQ(lunar->day, 30);
    EXPECT_GT(*start, *inShortMonth);
    // No month between has a thirtieth day.
    for (LunarDate month = LunarPicking::NextLunarMonth({ 2024, shortMonth, 1, false });
         !(month.year == lunar->year && month.month == lunar->month && month.leap == lunar->leap);
         month = LunarPicking::NextLunarMonth(month)) {
        // Visits the months after the short one up to the one found, which is left out. If the
        // very next month has 30 days, nothing is visited.
        EXPECT_EQ(LunarCalendar::LunarMonthDays(month.year, month.month, month.leap), 29);
    }
}

TEST_F(EditingRig, TheYearlyLunarPickersUseTheGregorianYearNumber)
{
    // Mid-autumn 2024 fell on 17 September.
    open(At(2024, 3, 14, 9));
    editing.ChooseMode(Q("农历(每年)"));
    editing.PickLunarYearlyMonth(Q("八"));
    editing.PickLunarYearlyDay(Q("十五"));
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "09", "17" }));

    // On 20 January 2025 the lunar year is still 2024, the pick lands in lunar 2025.
    open(At(2025, 1, 20, 9));
    editing.ChooseMode(Q("农历(每年)"));
    // The year is taken as 2025 from the clock's date. The first day of lunar 2025 is 29 January
    // 2025, while that of lunar 2024 would be 10 February 2024.
    editing.PickLunarYearlyMonth(Q("一"));
    editing.PickLunarYearlyDay(Q("初一"));
    EXPECT_EQ(form.startDate, (DateFields{ "2025", "01", "29" }));
}

TEST_F(EditingRig, ALunarDateBeyondTheRangeWritesNoDate)
{
    open(At(2024, 3, 14, 9));
    editing.ChooseMode(Q("农历(一次)"));
    const DateFields before = form.startDate;
    // 1850 lies below the first year, 1901, so the date set by choosing the mode has to remain.
    editing.PickLunarOnceYear(Q("1850"));
    EXPECT_EQ(form.startDate, before);
}

} // namespace
} // namespace tavrin
