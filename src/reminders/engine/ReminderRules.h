#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

#include <QStringView>

#include <cstdint>

namespace tavrin {

// Small readings of a record's fields shared by the due computation, the day list and the
// advance planning. None of them allocates for the usual field forms, since the due
// computation runs them for every cached reminder once a second.

// The leading whole number of a text field such as txdays ("15" → 15, "2.9" → 2); 0 when there is none.
int64_t FieldNumber(QStringView text);

// Whether the weekday (1 Sunday … 7 Saturday) is one of the "-"-separated parts of the list,
// compared as decimal text.
bool WeekdayListed(QStringView list, int weekday);

// The dates (not the times) of ksdate and jsdate differ.
bool HasDateRange(const ReminderRecord& record);

// The unit of the advance notices: minutes, hours, or days for anything else.
int32_t AdvanceUnitOf(const ReminderRecord& record);

// The date of day at the time of day of timeSource.
inline DateTime AtTimeOf(DateTime day, DateTime timeSource)
{
    return day.datePart().addSeconds(timeSource.secondOfDay());
}

} // namespace tavrin
