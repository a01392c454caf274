#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

namespace tavrin {

// Whether the reminder occurs on the calendar day of date (for the today's-reminders window
// and the month calendar). Pauses and bytx are not looked at.
bool OccursOnDay(const ReminderRecord& record, DateTime date);

// Empties out, then appends a copy of every reminder of the cache that occurs on the day of
// date, in cache order. Changes nothing else.
void DayList(const ReminderList& cache, DateTime date, ReminderList& out);

// How many reminders DayList would give, without copying them.
int DayCount(const ReminderList& cache, DateTime date);

// Orders a day's list as the day views show it: stably by the time of day of ksdate.
void SortByStartTime(ReminderList& list);

} // namespace tavrin
