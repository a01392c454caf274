/*
 * Serves the month calendar by taking day counts from the reminder manager and forwarding its two
 * other requests to functions supplied at construction.
 */
#include "ProgramCalendarLinks.h"

#include "reminders/engine/ReminderManager.h"

namespace tavrin {

ProgramCalendarLinks::ProgramCalendarLinks(const ReminderManager& reminders, std::function<void()> addReminder,
                                           ShowDay showDay)
    : m_reminders(reminders)
    , m_addReminder(std::move(addReminder))
    , m_showDay(std::move(showDay))
{}

int ProgramCalendarLinks::RemindersOn(DateTime day) const
{
    return m_reminders.DayCount(day);
}

void ProgramCalendarLinks::AddReminder()
{
    // An empty std::function throws when called, so an unset one is skipped.
    if (m_addReminder)
        m_addReminder();
}

void ProgramCalendarLinks::ShowDayInTodayWindow(DateTime day, bool openWhenClosed)
{
    if (m_showDay)
        m_showDay(day, openWhenClosed);
}

} // namespace tavrin
