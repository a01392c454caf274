/*
 * Each run checks up-time for the timed shutdown, then, if enabled, counts one more idle second or
 * starts the count again. Time without input is measured in runs, so the idle limit holds only
 * when run() is called once a second. Shutdown, log-off and restart go through the countdown; the
 * monitor and lock actions are carried out directly.
 */
#include "MonitorTick.h"

#include "ShutdownCountdown.h"
#include "SystemActions.h"
#include "platform/InputActivity.h"
#include "platform/UpTime.h"

namespace tavrin {

MonitorTick::MonitorTick(UpTime& upTime, InputActivity& input, ShutdownCountdown& countdown,
                         SystemActions& actions, const MonitorSettings& settings)
    : m_upTime(upTime), m_input(input), m_countdown(countdown), m_actions(actions), m_settings(settings)
{
}

void MonitorTick::setSettings(const MonitorSettings& settings)
{
    // Only the timed shutdown's own fields rearm it; a change to the idle settings leaves it done.
    if (settings.timedShutdown != m_settings.timedShutdown
        || settings.timedShutdownMinutes != m_settings.timedShutdownMinutes)
        m_timedShutdownDone = false;
    m_settings = settings;
}

void MonitorTick::run()
{
    checkTimedShutdown();
    if (m_settings.idleAction)
        countIdleSeconds();
}

void MonitorTick::checkTimedShutdown()
{
    if (!m_settings.timedShutdown || m_timedShutdownDone)
        return;
    // Whole minutes, rounded down: a limit of 30 is reached at 1800000 ms, not at 1799999.
    const int64_t upMinutes = m_upTime.millisecondsSinceBoot() / 60000;
    if (upMinutes < m_settings.timedShutdownMinutes)
        return;
    m_countdown.start(CountdownAction::ShutDown, CountdownSeconds, true);
    // Without this flag every later run would start the countdown again, as up-time stays above
    // the limit.
    m_timedShutdownDone = true;
}

void MonitorTick::countIdleSeconds()
{
    const QPoint pointer = m_input.pointerPosition();
    // Asked every second, so that "since the last query" always spans one tick.
    const bool input = m_input.inputSinceLastQuery();
    // m_lastPointer begins at (0, 0), so a pointer elsewhere counts as movement on the first
    // count.
    if (pointer != m_lastPointer) {
        m_lastPointer = pointer;
        m_idleSeconds = 0;
    } else if (input) {
        m_idleSeconds = 0;
    } else {
        m_idleSeconds += 1;
    }
    // Equality, not "at least": the count runs on, so the action comes once per idle period.
    if (m_settings.idleMinutes > 0 && m_idleSeconds == int64_t{m_settings.idleMinutes} * 60)
        runIdleAction();
}

void MonitorTick::runIdleAction()
{
    switch (m_settings.idleActionKind) {
    case 0:
    case 1:
    case 2:
        // Kinds 0, 1 and 2 become action values 1, 2 and 3; CountdownAction must keep that order.
        m_countdown.start(static_cast<CountdownAction>(m_settings.idleActionKind + 1), CountdownSeconds, true);
        break;
    case 3:
        m_actions.turnMonitorOff();
        break;
    default:
        m_actions.lockComputer();
        break;
    }
}

} // namespace tavrin
