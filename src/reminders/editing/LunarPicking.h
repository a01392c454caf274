#pragma once

#include "base/DateTime.h"
#include "calendar/LunarDate.h"

#include <QStringList>

#include <optional>

namespace tavrin::LunarPicking {

// The lunar years a picker offers: from this lunar year + 4 down to this lunar year − 105,
// kept to the years whose every day converts.
inline constexpr int FirstYear = 1901;
inline constexpr int LastYear = 2047;
QStringList YearItems(DateTime today);

// The Gregorian day of a lunar date; a day beyond the month's length becomes its last day.
// Nothing only when the month itself cannot be converted.
std::optional<DateTime> SolarDayOf(LunarDate date);

// The next lunar month after (year, month, leap), leap months included.
LunarDate NextLunarMonth(LunarDate month);

// The Gregorian day of the lunar day in the month of `from` or, when that month is too
// short, in the first of the next twelve months that has it.
std::optional<DateTime> FirstMonthWithDay(LunarDate from, int day);

} // namespace tavrin::LunarPicking
