#pragma once

#include "base/DateTime.h"
#include "reminders/engine/ReminderRecord.h"

namespace tavrin {

class PopupHandOver;
class ReminderListPanelHook;
class ReminderSource;
class ShutdownCountdown;
class SilentActions;
class SystemActions;

// The reminder tick (提醒时钟) for one second: the due reminders go to the countdown, to
// the monitor and lock actions, to the pop-up's queue or to their silent actions.
//
// Of several reminders due in the same second none is passed over: every reminder
// without a pop-up runs its silent actions, and the pop-up is opened (or shows its newest
// arrival) whenever this second queued anything for it, whichever reminder came last.
class ReminderTick
{
public:
    ReminderTick(ReminderSource& source, ShutdownCountdown& countdown, SystemActions& actions,
                 SilentActions& silentActions, PopupHandOver& popup, ReminderListPanelHook& listPanel);

    void run(DateTime second);
    // A second that comes round again after the clock was set back: only the reminders
    // changed since it was first evaluated can fall due.
    void runAgain(DateTime second);

private:
    void handOverDue(DateTime second);
    // True when the reminder went into the pop-up's queue.
    bool handOver(const ReminderRecord& reminder, DateTime second);

    ReminderSource& m_source;
    ShutdownCountdown& m_countdown;
    SystemActions& m_actions;
    SilentActions& m_silentActions;
    PopupHandOver& m_popup;
    ReminderListPanelHook& m_listPanel;
    ReminderList m_due;
};

} // namespace tavrin
