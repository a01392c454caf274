#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"

namespace tavrin {

enum class LoadedSnooze
{
    Kept,    // none, or still ahead
    Dropped, // went by while the program was not running; the row must be cleared too
};

// Seeds the parts of a record fresh from its row that are not plain columns, as at the load
// moment now: an overdue snooze is dropped (txdate back to ksdate), the repeat counter is
// kept only for the cyclic kind, a "分~" reminder counts its minutes from now, and the
// first advance notice is planned.
LoadedSnooze PrepareLoadedRecord(ReminderRecord& record, int32_t storedCounter, DateTime now);

} // namespace tavrin
