#pragma once

#include "calendar/windows/CalendarPanelLinks.h"

#include <functional>

namespace tavrin {

class ReminderManager;

// The month calendar's links: day counts from the reminder cache; adding and showing a day
// through whatever the window owner has built of the reminder list and today's window.
class ProgramCalendarLinks final : public CalendarPanelLinks
{
public:
    using ShowDay = std::function<void(DateTime day, bool openWhenClosed)>;

    ProgramCalendarLinks(const ReminderManager& reminders, std::function<void()> addReminder, ShowDay showDay);

    int RemindersOn(DateTime day) const override;
    void AddReminder() override;
    void ShowDayInTodayWindow(DateTime day, bool openWhenClosed) override;

private:
    const ReminderManager& m_reminders;
    std::function<void()> m_addReminder;
    ShowDay m_showDay;
};

} // namespace tavrin
