#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

namespace tavrin {

// The display state (DisplayState, 0 … 8) of a reminder at the moment now.
int32_t ReminderState(const ReminderRecord& record, DateTime now);

} // namespace tavrin
