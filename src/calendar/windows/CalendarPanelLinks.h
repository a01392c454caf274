#pragma once

#include "base/DateTime.h"

namespace tavrin {

// What the month calendar asks of the rest of the program: the reminders on a day, the
// reminder list's add command and today's-reminders window. The window owner supplies it.
class CalendarPanelLinks
{
public:
    virtual ~CalendarPanelLinks() = default;
    virtual int RemindersOn(DateTime day) const = 0;
    // The reminder list panel's add command (it asks for the password when adding is
    // protected and opens the editor on the calendar's chosen day).
    virtual void AddReminder() = 0;
    // Today's-reminders window shows the day; opened first when asked to.
    virtual void ShowDayInTodayWindow(DateTime day, bool openWhenClosed) = 0;
};

} // namespace tavrin
