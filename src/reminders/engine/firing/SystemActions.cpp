/*
 * Routes each system action to its platform control: shutdown and restart to power, log-off and
 * lock to the session, monitor off to the monitor. Shutdown, restart and log-off pass the force
 * flag along.
 */
#include "SystemActions.h"

#include "platform/MonitorControl.h"
#include "platform/PowerControl.h"
#include "platform/SessionControl.h"

namespace tavrin {

void SystemActions::run(SystemAction action, bool force)
{
    switch (action) {
    case SystemAction::ShutDown:
        m_power.powerOff(force);
        break;
    case SystemAction::Restart:
        m_power.reboot(force);
        break;
    case SystemAction::LogOff:
        m_session.logOff(force);
        break;
    }
}

void SystemActions::turnMonitorOff()
{
    m_monitor.turnOff();
}

void SystemActions::lockComputer()
{
    m_session.lock();
}

} // namespace tavrin
