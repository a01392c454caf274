/*
 * Nests holds by depth, so only the outermost pair stops and wakes the ticker.
 */
#include "ReminderTimerPause.h"

#include "reminders/engine/firing/SecondTicker.h"

#include <QTimer>

namespace tavrin {

ReminderTimerPause::ReminderTimerPause(SecondTicker& ticker)
    : m_ticker(ticker)
{
}

void ReminderTimerPause::pauseTick()
{
    if (m_depth++ == 0) {
        m_wasRunning = m_ticker.isActive();
        m_ticker.stop();
    }
}

void ReminderTimerPause::resumeTick()
{
    if (m_depth == 0 || --m_depth > 0 || !m_wasRunning)
        return;
    // With the ticker as context, the call is dropped if the ticker is destroyed first.
    QTimer::singleShot(0, &m_ticker, [this] {
        if (m_depth == 0 && !m_ticker.isActive())
            m_ticker.wake();
    });
}

} // namespace tavrin
