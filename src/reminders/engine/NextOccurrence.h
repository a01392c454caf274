#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

#include <optional>

namespace tavrin {

// The first moment at or after `from` at which the reminder's own schedule makes it fire, by
// the same rules as the due computation (snoozes, pauses and repeat limits aside). With a date
// range the search starts no earlier than the range's first day. Empty when it never fires
// again, or when that cannot be worked out (a lunar date outside the calendar). Every search
// runs a bounded number of steps, whatever the record holds.
std::optional<DateTime> NextOccurrence(const ReminderRecord& record, DateTime from);

// The first firing at or after `from` of a cyclic reminder (kind "循环").
std::optional<DateTime> NextCyclicFiring(const ReminderRecord& record, DateTime from);

// The daily window of a "分" cycle: whether a time of day (seconds) lies inside it, and how
// many whole minutes it lies after the window's opening. The window runs from the time of
// kstime to the time of jstime, past midnight when the end is earlier than the start.
struct MinuteWindow
{
    int opening = 0; // second of the day
    int closing = 0; // second of the day, inclusive

    static MinuteWindow of(const ReminderRecord& record);
    bool isWholeDay() const { return opening == closing; }
    bool wraps() const { return closing < opening; }
    bool contains(int secondOfDay) const;
    // Minutes from the opening's minute to the given time's minute, across midnight for the
    // part of a wrapping window after it.
    int minutesSinceOpening(int secondOfDay) const;
};

} // namespace tavrin
