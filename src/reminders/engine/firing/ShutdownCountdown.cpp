/*
 * Carries one countdown from its start to its system action, with the open window as the lock:
 * start refuses until windowClosed has been called, even after the action has run.
 */
#include "ShutdownCountdown.h"

#include "CountdownView.h"

namespace tavrin {

SystemAction SystemActionFor(CountdownAction action)
{
    // A plain cast would swap two actions, since Restart is 3 here but 2 in SystemAction.
    switch (action) {
    case CountdownAction::LogOff:
        return SystemAction::LogOff;
    case CountdownAction::Restart:
        return SystemAction::Restart;
    case CountdownAction::ShutDown:
        break;
    }
    return SystemAction::ShutDown;
}

ShutdownCountdown::ShutdownCountdown(SystemActions& actions, QObject* parent) : QObject(parent), m_actions(actions)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &ShutdownCountdown::tick);
}

bool ShutdownCountdown::start(CountdownAction action, int seconds, bool force)
{
    if (m_windowOpen)
        return false;
    m_action = action;
    m_secondsLeft = seconds;
    m_force = force;
    m_timer.start();
    m_windowOpen = true;
    // The view reads the action and seconds while opening, so both are set before this call.
    if (m_view)
        m_view->open();
    return true;
}

void ShutdownCountdown::tick()
{
    if (!m_timer.isActive())
        return;
    m_secondsLeft -= 1;
    // A start with 1 acts on the first tick, and so does a start with 0, which drops to -1.
    if (m_secondsLeft > 0)
        return;
    // The window closes on its own next tick; until then this timer must not call again.
    m_timer.stop();
    m_actions.run(SystemActionFor(m_action), m_force);
}

void ShutdownCountdown::windowClosed()
{
    m_timer.stop();
    m_windowOpen = false;
}

} // namespace tavrin
