#pragma once

#include "calendar/LunarDate.h"

#include "base/DateTime.h"

#include <optional>

namespace tavrin {

// The calendar facts of one moment that the reminder rules compare against, worked out
// once per tick (or per listed day) instead of once per reminder.
struct CalendarDay
{
    static CalendarDay of(DateTime moment);

    DateTime moment;
    int64_t dayNumber = 0;   // of the date
    int secondOfDay = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int daysInMonth = 0;
    int weekday = 0;         // 1 Sunday … 7 Saturday

    std::optional<LunarDate> lunar; // empty outside the lunar calendar's range
    int lunarMonthDays = 0;         // length of the lunar month of the day
    int lunarYearLeapMonth = 0;     // leap month of the lunar year, 0 when none

    // Length of lunar month (this lunar year, this month number) with the given leap flag; 0 when
    // there is no such month.
    int lunarMonthDaysFor(bool leap) const { return leap ? m_leapMonthDays : m_plainMonthDays; }

    DateTime date() const { return DateTime::fromSeconds(dayNumber * DateTime::SecondsPerDay); }

private:
    int m_plainMonthDays = 0;
    int m_leapMonthDays = 0;
};

} // namespace tavrin
