#pragma once

namespace tavrin {

// The month a month calendar shows: its year and month, where its 1st falls in the grid and
// how many days it has. Years are kept inside what the lunar labels can describe.
struct ShownMonth
{
    // The years the grid shows; any other year shows the current one.
    static constexpr int FirstYear = 1902;
    static constexpr int LastYear = 2049;
    // The years navigation may reach before the grid's own check.
    static constexpr int FirstNavigableYear = 1901;

    int year = FirstYear;
    int month = 1;
    int firstOffset = 0; // cells before the 1st: 0 when the 1st is a Sunday
    int days = 31;

    // The month a grid shows for a request: 13 is January of the next year, 0 December of
    // the previous; a year outside FirstYear..LastYear becomes the current year.
    static ShownMonth For(int year, int month, int currentYear);

    // Navigation from this month, by whole years or months; a year outside
    // FirstNavigableYear..LastYear becomes the current year, then For() applies.
    ShownMonth StepYears(int years, int currentYear) const;
    ShownMonth StepMonths(int months, int currentYear) const;

    // The day in cell 1..42, or 0 for a cell before the 1st or after the last day.
    int DayInCell(int cellNumber) const;
    // The cell 0..41 that holds a day of the month.
    int CellOfDay(int day) const { return day - 1 + firstOffset; }
    // The day the side column describes: the selected one, else today's day of month, either
    // kept within this month's length.
    int ChosenDay(int selectedDay, int todaysDayOfMonth) const;
};

} // namespace tavrin
