#pragma once

#include "OldBackupReader.h"

#include "reminders/engine/ReminderRecord.h"

namespace tavrin {

// A reminder row of the old txsj layout as a new reminder. The start moment gives the time
// fields and the weekday, month, day and year fields; a lunar old row (nltx 1) whose nlsj
// reads year-month-day-leap becomes the matching lunar kind. Fields the old layout has no
// counterpart for stay 0 or empty.
ReminderRecord OldReminderToRecord(const OldRow& row);

} // namespace tavrin
