/*
 * Passes each question to the manager while the shared clock stands on the caller's moment, so the
 * manager needs no time argument.
 */
#include "ManagerReminderSource.h"

#include "TickClock.h"
#include "reminders/engine/ReminderManager.h"

namespace tavrin {

void ManagerReminderSource::DueReminders(DateTime now, ReminderList& due)
{
    // This must stay a named local: an unnamed temporary would be destroyed before the manager is
    // called.
    TickClock::Evaluating at(m_clock, now);
    m_manager.DueReminders(due);
}

void ManagerReminderSource::DueRemindersAgain(DateTime now, ReminderList& due)
{
    TickClock::Evaluating at(m_clock, now);
    m_manager.DueRemindersAgain(due);
}

int32_t ManagerReminderSource::ReminderState(const ReminderRecord& reminder, DateTime now) const
{
    TickClock::Evaluating at(m_clock, now);
    return m_manager.ReminderState(reminder);
}

} // namespace tavrin
