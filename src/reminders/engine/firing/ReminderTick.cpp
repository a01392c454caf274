/*
 * Fetches the reminders due at one second into a reused list and sends each to the countdown, a
 * system action, its silent actions or the pop-up's queue, depending on its task. The two entry
 * points differ only in the query that fills the list. The shared hand-over then opens or
 * refreshes the pop-up at most once, after the whole list, and finishes with a redraw of the list
 * panel.
 */
#include "ReminderTick.h"

#include "PopupHandOver.h"
#include "PopupQueue.h"
#include "ReminderListPanelHook.h"
#include "ReminderSource.h"
#include "ShutdownCountdown.h"
#include "SilentActions.h"
#include "SystemActions.h"

namespace tavrin {

ReminderTick::ReminderTick(ReminderSource& source, ShutdownCountdown& countdown, SystemActions& actions,
                           SilentActions& silentActions, PopupHandOver& popup, ReminderListPanelHook& listPanel)
    : m_source(source),
      m_countdown(countdown),
      m_actions(actions),
      m_silentActions(silentActions),
      m_popup(popup),
      m_listPanel(listPanel)
{
}

void ReminderTick::run(DateTime second)
{
    m_source.DueReminders(second, m_due);
    handOverDue(second);
}

void ReminderTick::runAgain(DateTime second)
{
    m_source.DueRemindersAgain(second, m_due);
    handOverDue(second);
}

void ReminderTick::handOverDue(DateTime second)
{
    if (m_due.isEmpty())
        return;
    bool queued = false;
    // The call stands left of the || so that it runs for every reminder; the other way round, the
    // first queued one would short-circuit the rest away.
    for (const ReminderRecord& reminder : std::as_const(m_due))
        queued = handOver(reminder, second) || queued;
    if (queued) {
        if (m_popup.isOpen())
            m_popup.ShowNewestReminder();
        else
            m_popup.open();
    }
    m_listPanel.redrawCurrentPage();
}

bool ReminderTick::handOver(const ReminderRecord& reminder, DateTime second)
{
    const int32_t state = m_source.ReminderState(reminder, second);
    if ((state == DisplayState::Passed || state == DisplayState::RangeEnded) && m_listPanel.mainWindowExists())
        m_listPanel.replaceListedReminder(reminder);

    switch (reminder.txrw) {
    // The cast below needs these three task numbers to equal those of CountdownAction.
    case ReminderTask::ShutDown:
    case ReminderTask::LogOff:
    case ReminderTask::Restart:
        // Refused while a countdown window is open.
        m_countdown.start(static_cast<CountdownAction>(reminder.txrw), reminder.gjys, reminder.qzzx != 0);
        return false;
    case ReminderTask::MonitorOff:
        m_actions.turnMonitorOff();
        return false;
    case ReminderTask::LockComputer:
        m_actions.lockComputer();
        return false;
    case ReminderTask::Remind:
        if (reminder.txdz == 1) {
            m_silentActions.run(reminder.txyy, reminder.txcx, reminder.txwy);
            return false;
        }
        // Only queued here; handOverDue shows the pop-up once the whole list is through.
        m_popup.popupQueue().append(reminder);
        return true;
    default:
        return false;
    }
}

} // namespace tavrin
