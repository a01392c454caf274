#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

#include <optional>

namespace tavrin {

// The next advance notice of a reminder, planned when it is loaded or saved.
struct AdvancePlan
{
    DateTime moment;      // for tqdate
    int32_t unitsLeft = 0; // for tqsy
};

// The moment of the first advance notice before the next occurrence of the reminder at or
// after now (tqsj units of tqdw before it). When the advance period has already begun, the
// next notice on the unit's grid after now, with the units still left; a series never holds
// more than tqsj notices. When the next occurrence lies after the end of the date range, no
// units are left. When it cannot be worked out (a lunar date outside the calendar, or it
// never fires again), the record's own tqdate and tqsy come back unchanged.
AdvancePlan AdvanceTime(const ReminderRecord& record, DateTime now);

// The same, empty when there is no next occurrence to plan from.
std::optional<AdvancePlan> NextAdvanceSeries(const ReminderRecord& record, DateTime now);

} // namespace tavrin
