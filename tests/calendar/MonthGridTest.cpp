/*
 * Checks the month view without drawing it: which month is shown, where its days land in a grid of
 * six rows by seven columns, which cell lies under a point, how a day is coloured and what the
 * side column says. ShownMonth is the common base, since it replaces years outside the calendar
 * and supplies the offset that turns days into cells. Two countings of cells are in use, indexes
 * from 0 and numbers from 1 with 0 for no cell, and the tests pin which function uses which.
 */
#include "calendar/month/CalendarSideColumn.h"
#include "calendar/month/DayCellColours.h"
#include "calendar/month/MonthGridGeometry.h"
#include "calendar/month/ShownMonth.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// Passed in explicitly, so the expected months do not depend on the day the tests run.
constexpr int CurrentYear = 2026;

struct MonthCase
{
    int year, month;
    int shownYear, shownMonth;
    // firstOffset is the column of the 1st, with Sunday as 0, and equals the number of empty cells
    // before it. The last day then sits at firstOffset + days - 1: for August 2009 that is 6 + 31
    // - 1 = 36.
    int firstOffset, days;
    int lastDayCell; // 0..41
};

class ShownMonthTest : public ::testing::TestWithParam<MonthCase>
{};

TEST_P(ShownMonthTest, PlacesTheMonthInTheGrid)
{
    const MonthCase& c = GetParam();
    const ShownMonth shown = ShownMonth::For(c.year, c.month, CurrentYear);
    EXPECT_EQ(shown.year, c.shownYear);
    EXPECT_EQ(shown.month, c.shownMonth);
    EXPECT_EQ(shown.firstOffset, c.firstOffset);
    EXPECT_EQ(shown.days, c.days);
    // CellOfDay returns an index from 0, while DayInCell takes a number from 1, hence the
    // different additions below. In August 2009 day 31 has index 36 and number 37; numbers 6 and
    // 38 are empty.
    EXPECT_EQ(shown.CellOfDay(shown.days), c.lastDayCell);
    EXPECT_EQ(shown.DayInCell(c.firstOffset), 0) << "the cell before the 1st is empty";
    EXPECT_EQ(shown.DayInCell(c.firstOffset + 1), 1);
    EXPECT_EQ(shown.DayInCell(c.lastDayCell + 1), shown.days);
    EXPECT_EQ(shown.DayInCell(c.lastDayCell + 2), 0) << "the cell after the last day is empty";
}

INSTANTIATE_TEST_SUITE_P(Months, ShownMonthTest,
                         ::testing::Values(
                             // 2009-11-01 is a Sunday: the 1st in column 0 of row 0.
                             MonthCase{2009, 11, 2009, 11, 0, 30, 29},
                             // 2009-08-01 is a Saturday and August has 31 days: the sixth row.
                             MonthCase{2009, 8, 2009, 8, 6, 31, 36},
                             MonthCase{2024, 2, 2024, 2, 4, 29, 32},
                             MonthCase{2023, 2, 2023, 2, 3, 28, 30},
                             // Months wrap into the neighbouring years.
                             MonthCase{2009, 13, 2010, 1, 5, 31, 35},
                             MonthCase{2009, 0, 2008, 12, 1, 31, 31},
                             // Years the lunar labels cannot describe show the current year.
                             MonthCase{1901, 5, CurrentYear, 5, 5, 31, 35},
                             MonthCase{1902, 1, 1902, 1, 3, 31, 33},
                             MonthCase{2049, 12, 2049, 12, 3, 31, 33},
                             MonthCase{2050, 1, CurrentYear, 1, 4, 31, 34}));

struct StepCase
{
    int year, month;
    // A case uses one of the two steps: months is read only when years is 0.
    int years, months;
    int shownYear, shownMonth;
};

class NavigationTest : public ::testing::TestWithParam<StepCase>
{};

TEST_P(NavigationTest, StaysWithinTheCalendarsYears)
{
    const StepCase& c = GetParam();
    const ShownMonth from = ShownMonth::For(c.year, c.month, CurrentYear);
    const ShownMonth to = c.years != 0 ? from.StepYears(c.years, CurrentYear) : from.StepMonths(c.months, CurrentYear);
    EXPECT_EQ(to.year, c.shownYear);
    EXPECT_EQ(to.month, c.shownMonth);
}

// A month step wraps into the neighbouring year first, and only then is the year tested. One month
// back from January 1902 is December 1901, which is shown as December of the current year.
INSTANTIATE_TEST_SUITE_P(Steps, NavigationTest,
                         ::testing::Values(StepCase{2009, 8, 1, 0, 2010, 8}, StepCase{2009, 8, -1, 0, 2008, 8},
                                           StepCase{2009, 12, 0, 1, 2010, 1}, StepCase{2009, 1, 0, -1, 2008, 12},
                                           // Before 1902 the grid shows the same month of the current year.
                                           StepCase{1902, 1, 0, -1, CurrentYear, 12},
                                           StepCase{1902, 6, -1, 0, CurrentYear, 6},
                                           StepCase{2049, 3, 1, 0, CurrentYear, 3},
                                           StepCase{2049, 12, 0, 1, CurrentYear, 1}));

TEST(ShownMonth, TheChosenDayStaysInsideTheMonth)
{
    // The first argument is the selected day, with 0 for none, and the second is today's day of
    // the month, used only as a fallback. Either is cut to the month's length, so 31 becomes 30 in
    // April.
    const ShownMonth april = ShownMonth::For(2009, 4, CurrentYear);
    EXPECT_EQ(april.ChosenDay(11, 31), 11);
    EXPECT_EQ(april.ChosenDay(0, 12), 12) << "nothing selected: today's day of month";
    EXPECT_EQ(april.ChosenDay(0, 31), 30);
    EXPECT_EQ(april.ChosenDay(31, 1), 30);
    EXPECT_EQ(ShownMonth::For(2023, 2, CurrentYear).ChosenDay(0, 30), 28);
    EXPECT_EQ(ShownMonth::For(2024, 2, CurrentYear).ChosenDay(30, 1), 29);
}

TEST(MonthGridGeometry, FindsTheCellUnderThePointerUpToTheGridsLastPixels)
{
    // The calendar panel's grid: cells of 100 x 78 from (10, 66) under a 20-pixel header.
    const MonthGridGeometry grid{10, 66, 100, 78, 20};
    // A cell is followed by a one-pixel line, so the columns repeat every 101 pixels and the rows
    // every 79. The first row starts below the header at 66 + 20 = 86, and six rows end at 86 + 6
    // * 79 = 560.
    EXPECT_EQ(grid.RowTop(), 86);
    EXPECT_EQ(grid.Right(), 718);
    EXPECT_EQ(grid.Bottom(), 560);
    EXPECT_EQ(grid.CellInterior(0), QRect(11, 87, 100, 78));
    // Index 41 is column 6 of row 5, the last cell. The interior starts one pixel to the right of
    // and below the grid line.
    EXPECT_EQ(grid.CellInterior(41), QRect(11 + 6 * 101, 87 + 5 * 79, 100, 78));

    // Numbers are row * 7 + column + 1. The point (10, 165) is 79 pixels below the row top, so it
    // lies in row 1, column 0 and gives 8. A line belongs to the cell that starts there: x 110 is
    // still in the first column, 111 already in the second.
    const struct
    {
        QPoint point;
        int cell;
    } cases[] = {
        {{10, 86}, 1},   {{110, 164}, 1},  {{111, 164}, 2}, {{716, 86}, 7},  {{717, 86}, 0},  {{9, 86}, 0},
        {{10, 85}, 0},   {{10, 165}, 8},   {{716, 559}, 42}, {{716, 560}, 0}, {{10, 561}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.CellNumberAt(c.point), c.cell) << c.point.x() << ',' << c.point.y();
    // Seven cells of 48 with a line each take 343 of the 350 pixels; half of the remaining 7,
    // rounded down, is 3.
    EXPECT_EQ(MonthGridGeometry::CentredLeft(350, 48), 3);
}

TEST(DayCellColours, TodayOverSundayOverFestival)
{
    using C = DayCellColours::Colour;
    // 2009-10-01 (国庆, a Thursday), 2009-10-04 (a Sunday), 2009-10-06 (an ordinary Tuesday).
    EXPECT_EQ(DayCellColours::For(2009, 10, 1, 4, false), (DayCellColours{C::Normal, C::Red}));
    // The fourth argument is the column, with 0 for Sunday. A Sunday turns both parts red, whereas
    // a festival on a weekday reddens only the label.
    EXPECT_EQ(DayCellColours::For(2009, 10, 4, 0, false), (DayCellColours{C::Red, C::Red}));
    EXPECT_EQ(DayCellColours::For(2009, 10, 6, 2, false), (DayCellColours{C::Normal, C::Normal}));
    // The same festival day as in the first check, now as today: the today colour replaces the red
    // of the label too.
    EXPECT_EQ(DayCellColours::For(2009, 10, 1, 4, true), (DayCellColours{C::Today, C::Today}));
    // 2024-04-04 is 清明, a solar term.
    EXPECT_EQ(DayCellColours::For(2024, 4, 4, 4, false).label, C::Red);
}

TEST(CalendarSideColumn, DescribesTheChosenDay)
{
    // The weekday follows from the month's offset and the chosen day: (6 + 11 - 1) mod 7 = 2,
    // which is Tuesday when Sunday is 0.
    const CalendarSideColumn column = CalendarSideColumn::For(ShownMonth::For(2009, 8, CurrentYear), 11, 3);
    EXPECT_EQ(column.yearMonth, "2009年8月");
    EXPECT_EQ(column.day, "11");
    EXPECT_EQ(column.weekday, "星期二");
    EXPECT_EQ(column.lunar, "农历 己丑牛年六月廿一");
    EXPECT_EQ(column.reminderCount, "3 条提醒");
}

} // namespace
} // namespace tavrin
