#pragma once

namespace tavrin {

class MonitorControl;
class PowerControl;
class SessionControl;

// The system actions by their numbers as the tray menu and the countdown use them.
enum class SystemAction { ShutDown = 1, Restart = 2, LogOff = 3 };

// Shut down, restart and log off (forced or not), the monitor off and the lock: the one
// place the reminders, the monitor tick, the countdown and the tray menu reach them.
class SystemActions
{
public:
    SystemActions(PowerControl& power, SessionControl& session, MonitorControl& monitor)
        : m_power(power), m_session(session), m_monitor(monitor)
    {
    }

    void run(SystemAction action, bool force);
    void turnMonitorOff();
    void lockComputer();

private:
    PowerControl& m_power;
    SessionControl& m_session;
    MonitorControl& m_monitor;
};

} // namespace tavrin
