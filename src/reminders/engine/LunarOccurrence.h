#pragma once

#include "calendar/LunarDate.h"

#include "base/DateTime.h"

#include <cstdint>
#include <optional>

namespace tavrin {

// A lunar month: year, number and whether it is the leap month of that number.
struct LunarMonth
{
    int year = 0;
    int month = 0;
    bool leap = false;
};

// The lunar month after the given one: the leap month of the same number when the year has
// one and the given month is the ordinary month, else the next number (month 1 of the next
// lunar year after month 12).
LunarMonth NextLunarMonth(const LunarMonth& month);

// The Gregorian day (00:00:00) on which a lunar reminder for day number `day` falls in the
// lunar month: that day, or the month's last day when the month is shorter. Empty when the
// month does not exist or lies outside the calendar's range.
std::optional<DateTime> LunarMatchDay(const LunarMonth& month, int64_t day);

} // namespace tavrin
