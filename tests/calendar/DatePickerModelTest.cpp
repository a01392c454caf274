#include "calendar/DatePickerModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tavrin;

namespace {

using Outcome = DatePickerModel::PressOutcome;
using Look = DatePickerModel::CellLook;
using Paints = std::vector<DatePickerModel::CellPaint>;

const DateTime Now = DateTime::fromParts(2026, 3, 10, 8, 9, 10);

// March 2026 starts on a Sunday: day d sits in column (d − 1) mod 7, row (d − 1) div 7.
DatePickerModel March2026(int mark = 15)
{
    DatePickerModel model;
    model.Reset();
    model.ShowMonth(2026, 3, mark, mark);
    model.TakeMonthRedraw();
    model.TakeCellPaints();
    return model;
}

// The middle of a cell of the default geometry.
int CellX(int column)
{
    return 6 + 39 * column + 19;
}
int CellY(int row)
{
    return 49 + 29 * row + 14;
}

} // namespace

TEST(DatePickerModel, PressesAtTheZoneEdges)
{
    struct Case
    {
        const char* what;
        int x, y;
        Outcome outcome;
        std::optional<DateTime> date; // with Picked
        int year, month; // shown afterwards
    };
    const auto march = [](int day) { return DateTime::fromParts(2026, 3, day, 8, 9, 10); };
    const Case cases[] = {
        { "a day's middle", CellX(2), CellY(1), Outcome::Picked, march(10), 2026, 3 },
        { "the day area's top-left corner", 5, 49, Outcome::Picked, march(1), 2026, 3 },
        { "left of the day area", 4, CellY(0), Outcome::Nothing, {}, 2026, 3 },
        { "the grid line above the first row", CellX(0), 48, Outcome::Nothing, {}, 2026, 3 },
        { "the right edge is the row's own last column", 278, CellY(0), Outcome::Picked, march(7), 2026, 3 },
        { "the right edge of the third row", 278, CellY(2), Outcome::Picked, march(21), 2026, 3 },
        { "right of the day area", 279, CellY(0), Outcome::Nothing, {}, 2026, 3 },
        { "an empty cell answers the marked day", CellX(3), CellY(5), Outcome::Picked, march(15), 2026, 3 },
        { "below the grid, at the area's bottom", CellX(1), 252, Outcome::Picked, march(15), 2026, 3 },
        { "below the day area", CellX(1), 253, Outcome::Nothing, {}, 2026, 3 },
        { "year back, top-left", 60, 8, Outcome::Nothing, {}, 2025, 3 },
        { "year back, bottom-right", 70, 25, Outcome::Nothing, {}, 2025, 3 },
        { "just left of year back", 59, 8, Outcome::Nothing, {}, 2026, 3 },
        { "just above year back", 65, 7, Outcome::Nothing, {}, 2026, 3 },
        { "just below year back", 65, 26, Outcome::Nothing, {}, 2026, 3 },
        { "year on", 125, 20, Outcome::Nothing, {}, 2027, 3 },
        { "month back", 160, 8, Outcome::Nothing, {}, 2026, 2 },
        { "month on", 210, 25, Outcome::Nothing, {}, 2026, 4 },
        { "the header between the arrows", 100, 15, Outcome::Nothing, {}, 2026, 3 },
        { "the close mark's top-left", 260, 2, Outcome::Close, {}, 2026, 3 },
        { "the close mark's bottom-right", 286, 10, Outcome::Close, {}, 2026, 3 },
        { "right of the close mark", 287, 5, Outcome::Nothing, {}, 2026, 3 },
        { "below the close mark", 270, 11, Outcome::Nothing, {}, 2026, 3 },
        { "outside the board", -10, -10, Outcome::Nothing, {}, 2026, 3 },
    };
    for (const Case& c : cases) {
        DatePickerModel model = March2026();
        const DatePickerModel::PressResult result = model.PressAt(c.x, c.y, Now);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        if (c.date) {
            EXPECT_EQ(result.date, *c.date) << c.what;
        }
        EXPECT_EQ(model.year(), c.year) << c.what;
        EXPECT_EQ(model.month(), c.month) << c.what;
    }
}

TEST(DatePickerModel, PickedDaysAreAlwaysDatesOfTheShownMonth)
{
    struct Case
    {
        const char* what;
        int year, month, mark;
        int stepX; // a header arrow pressed before the empty cell; 0 for none
        DateTime now;
        DateTime expected;
    };
    const Case cases[] = {
        { "the 31st stepped on to February", 2026, 1, 31, 205, Now, DateTime::fromParts(2026, 2, 28, 8, 9, 10) },
        { "the 31st stepped back to a leap February", 2024, 3, 31, 165, Now,
            DateTime::fromParts(2024, 2, 29, 8, 9, 10) },
        { "the 31st stepped on to April", 2026, 3, 31, 205, Now, DateTime::fromParts(2026, 4, 30, 8, 9, 10) },
        { "no mark, today's 31st past February's end", 2026, 2, 0, 0, DateTime::fromParts(2026, 3, 31, 23, 59, 59),
            DateTime::fromParts(2026, 2, 28, 23, 59, 59) },
        { "no mark, today's day inside the month", 2026, 2, 0, 0, DateTime::fromParts(2026, 3, 12, 0, 0, 1),
            DateTime::fromParts(2026, 2, 12, 0, 0, 1) },
    };
    for (const Case& c : cases) {
        DatePickerModel model;
        model.Reset();
        model.ShowMonth(c.year, c.month, c.mark, c.mark);
        if (c.stepX != 0) {
            EXPECT_EQ(model.PressAt(c.stepX, 15, c.now).outcome, Outcome::Nothing) << c.what;
        }
        // Row 5 is empty in each of these months.
        const DatePickerModel::PressResult result = model.PressAt(CellX(6), CellY(5), c.now);
        EXPECT_EQ(result.outcome, Outcome::Picked) << c.what;
        EXPECT_EQ(result.date, c.expected) << c.what;
    }
}

TEST(DatePickerModel, SteppingKeepsTheMarkedDayAndMovesTheYearAtTheMonthEnds)
{
    struct Case
    {
        const char* what;
        int year, month;
        int x; // the arrow
        int expectedYear, expectedMonth;
    };
    const Case cases[] = {
        { "January back is December of the year before", 2026, 1, 165, 2025, 12 },
        { "December on is January of the next year", 2026, 12, 205, 2027, 1 },
        { "the month arrows know no year limit", 1901, 1, 165, 1900, 12 },
        { "the year arrow below 1901 jumps to this year", 1901, 5, 65, 2026, 5 },
        { "the year arrow past 2049 jumps to this year", 2049, 5, 125, 2026, 5 },
        { "1902 back is 1901", 1902, 5, 65, 1901, 5 },
        { "2048 on is 2049", 2048, 5, 125, 2049, 5 },
    };
    for (const Case& c : cases) {
        DatePickerModel model;
        model.Reset();
        model.ShowMonth(c.year, c.month, 15, 15);
        model.TakeMonthRedraw();
        model.TakeCellPaints();
        model.PressAt(c.x, 15, Now);
        EXPECT_EQ(model.year(), c.expectedYear) << c.what;
        EXPECT_EQ(model.month(), c.expectedMonth) << c.what;
        EXPECT_TRUE(model.TakeMonthRedraw()) << c.what;
        EXPECT_EQ(model.TakeCellPaints(), (Paints{ { 15, Look::Mark } })) << c.what;
        EXPECT_EQ(model.markedDay(), 15) << c.what;
    }
}

TEST(DatePickerModel, PressAndHoverRepaintTheCellsTheyLeave)
{
    struct Step
    {
        enum { Move, Press } kind;
        int x, y;
        int answer; // MoveAt's result; ignored for a press
        Paints paints;
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        int marked;
    };
    const int outsideX = 2;
    const Case cases[] = {
        { "hovering the marked day and leaving shows the mark again",
            { { Step::Move, CellX(0), CellY(2), 15, { { 15, Look::Hover } } },
                { Step::Move, outsideX, CellY(2), 0, { { 15, Look::Mark } } } },
            15 },
        { "moving from day to day cleans the one left",
            { { Step::Move, CellX(2), CellY(0), 3, { { 3, Look::Hover } } },
                { Step::Move, CellX(2) + 5, CellY(0), 3, {} },
                { Step::Move, CellX(3), CellY(0), 4, { { 3, Look::Clean }, { 4, Look::Hover } } } },
            15 },
        { "an empty cell answers its day value and highlights nothing",
            { { Step::Move, CellX(2), CellY(4), 31, { { 31, Look::Hover } } },
                { Step::Move, CellX(3), CellY(4), 32, { { 31, Look::Clean } } },
                { Step::Move, CellX(3), CellY(5), 39, {} } },
            15 },
        { "leaving and coming back to the same day highlights it again",
            { { Step::Move, CellX(2), CellY(0), 3, { { 3, Look::Hover } } },
                { Step::Move, outsideX, CellY(0), 0, { { 3, Look::Clean } } },
                { Step::Move, outsideX, CellY(1), 0, {} },
                { Step::Move, CellX(2), CellY(0), 3, { { 3, Look::Hover } } } },
            15 },
        { "a press on another day cleans the old mark",
            { { Step::Press, CellX(5), CellY(2), 0, { { 15, Look::Clean }, { 20, Look::Mark } } } }, 20 },
        { "a press on the marked day marks it again",
            { { Step::Press, CellX(0), CellY(2), 0, { { 15, Look::Mark } } } }, 15 },
        { "a press on an empty cell paints nothing", { { Step::Press, CellX(6), CellY(5), 0, {} } }, 15 },
        { "the hovered day pressed then left stays marked",
            { { Step::Move, CellX(5), CellY(2), 20, { { 20, Look::Hover } } },
                { Step::Press, CellX(5), CellY(2), 0, { { 15, Look::Clean }, { 20, Look::Mark } } },
                { Step::Move, outsideX, CellY(2), 0, { { 20, Look::Mark } } } },
            20 },
    };
    for (const Case& c : cases) {
        DatePickerModel model = March2026();
        int index = 0;
        for (const Step& step : c.steps) {
            if (step.kind == Step::Move) {
                EXPECT_EQ(model.MoveAt(step.x, step.y), step.answer) << c.what << " step " << index;
            } else {
                model.PressAt(step.x, step.y, Now);
            }
            EXPECT_EQ(model.TakeCellPaints(), step.paints) << c.what << " step " << index;
            EXPECT_FALSE(model.TakeMonthRedraw()) << c.what << " step " << index;
            ++index;
        }
        EXPECT_EQ(model.markedDay(), c.marked) << c.what;
    }
}

TEST(DatePickerModel, ShowingAMonthWithoutTheMarkDayKeepsTheOldMark)
{
    DatePickerModel model = March2026(31);
    model.ShowMonth(2026, 2, 31, 31);
    EXPECT_EQ(model.markedDay(), 31);
    EXPECT_TRUE(model.TakeCellPaints().empty());
    EXPECT_EQ(model.daysInMonth(), 28);
    EXPECT_EQ(model.firstOffset(), 0);
    // Stepping on to March finds the 31st again.
    model.PressAt(205, 15, Now);
    EXPECT_EQ(model.TakeCellPaints(), (Paints{ { 31, Look::Mark } }));

    model.ShowMonth(2026, 5, 1, 1);
    EXPECT_EQ(model.firstOffset(), 5); // 2026-05-01 is a Friday
    EXPECT_EQ(model.ColumnOf(1), 5);
    EXPECT_EQ(model.RowOf(31), 5);
}
