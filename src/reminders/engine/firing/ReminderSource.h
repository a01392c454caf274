#pragma once

#include "base/DateTime.h"
#include "reminders/engine/ReminderRecord.h"

namespace tavrin {

// The reminder manager as the reminder tick uses it.
class ReminderSource
{
public:
    virtual ~ReminderSource() = default;
    // Empties due, then appends a copy of every reminder due at the second now.
    virtual void DueReminders(DateTime now, ReminderList& due) = 0;
    virtual int32_t ReminderState(const ReminderRecord& reminder, DateTime now) const = 0;
};

} // namespace tavrin
