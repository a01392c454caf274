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
    // The same for a second that was evaluated before the clock was set back: only what
    // changed since may fall due again. Nothing does unless the source tracks changes.
    virtual void DueRemindersAgain(DateTime now, ReminderList& due)
    {
        (void)now;
        due.clear();
    }
    virtual int32_t ReminderState(const ReminderRecord& reminder, DateTime now) const = 0;
};

} // namespace tavrin
