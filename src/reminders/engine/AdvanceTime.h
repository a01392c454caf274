#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

namespace tavrin {

// The next advance notice of a reminder, planned when it is loaded or saved.
struct AdvancePlan
{
    DateTime moment;      // for tqdate
    int32_t unitsLeft = 0; // for tqsy
};

// The moment of the first advance notice before the next occurrence of the reminder at or
// after now (tqsj units of tqdw before it). When the advance period has already begun, the
// next notice on the unit's grid after now, with the units still left. When the next
// occurrence cannot be worked out (a lunar date outside the calendar), the record's own
// tqdate and tqsy come back unchanged.
AdvancePlan AdvanceTime(const ReminderRecord& record, DateTime now);

} // namespace tavrin
