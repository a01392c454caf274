#pragma once

#include "base/DateTime.h"

#include <cstdint>

namespace tavrin {

// Date-time arithmetic in the time units of TimeUnit (1 year … 8 second).

// n units later (earlier for negative n). Years, quarters and months keep the day number
// where the target month has it, else take its last day; weeks are 7 days. The result stays
// inside the calendar range (DateTime::earliest() … latest()), at its end when n runs past
// it. An unknown unit leaves the moment as it is.
DateTime AddUnits(DateTime moment, int32_t unit, int64_t n);

// Whole units from b to a, as the cyclic reminders count them:
//  years, quarters, months: the difference of the calendar numbers of the dates;
//  weeks: the difference of the Sunday-to-Saturday weeks the dates fall in;
//  days: the difference of the dates (times of day ignored for all of these);
//  hours, minutes: both moments cut to the whole unit, then differenced;
//  seconds: the exact difference.
// For hours, minutes and seconds the result is one lower when a is earlier than b.
int64_t UnitsBetween(DateTime a, DateTime b, int32_t unit);

} // namespace tavrin
