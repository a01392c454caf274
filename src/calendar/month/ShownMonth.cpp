/*
 * Works out which month a grid shows. The two step functions first apply the navigation range and
 * then leave the narrower grid range to For(), so a step back from 1902 to 1901 still ends in the
 * current year.
 */
#include "ShownMonth.h"

#include "base/DateTime.h"

#include <algorithm>

namespace tavrin {
namespace {

bool Navigable(int year)
{
    return year >= ShownMonth::FirstNavigableYear && year <= ShownMonth::LastYear;
}

} // namespace

ShownMonth ShownMonth::For(int year, int month, int currentYear)
{
    // Rolls over by one year at most, so 14 would also become January; StepMonths() reduces larger
    // steps itself.
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    // Checked after the rollover: month 13 of 2049 becomes January 2050, shown as January of
    // currentYear.
    if (year < FirstYear || year > LastYear)
        year = currentYear;
    ShownMonth shown;
    shown.year = year;
    shown.month = month;
    shown.firstOffset = DateTime::fromParts(year, month, 1).weekday() - 1;
    shown.days = DateTime::daysInMonth(year, month);
    return shown;
}

ShownMonth ShownMonth::StepYears(int years, int currentYear) const
{
    int target = year + years;
    if (!Navigable(target))
        target = currentYear;
    return For(target, month, currentYear);
}

ShownMonth ShownMonth::StepMonths(int months, int currentYear) const
{
    int targetYear = year;
    int targetMonth = month + months;
    // From March 2010, a step of -15 gives -12, then 0 in 2009, then 12 in 2008.
    while (targetMonth < 1) {
        targetMonth += 12;
        --targetYear;
    }
    while (targetMonth > 12) {
        targetMonth -= 12;
        ++targetYear;
    }
    if (!Navigable(targetYear))
        targetYear = currentYear;
    return For(targetYear, targetMonth, currentYear);
}

int ShownMonth::DayInCell(int cellNumber) const
{
    // With an offset of 6, cell 7 is day 1 and cell 6 gives 0.
    const int day = cellNumber - firstOffset;
    return cellNumber >= 1 && day >= 1 && day <= days ? day : 0;
}

int ShownMonth::ChosenDay(int selectedDay, int todaysDayOfMonth) const
{
    const int day = selectedDay != 0 ? selectedDay : todaysDayOfMonth;
    // Day 31 carried into a 30-day month becomes 30.
    return std::clamp(day, 1, days);
}

} // namespace tavrin
