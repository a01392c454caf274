#pragma once

#include "SystemActions.h"

#include <QObject>
#include <QTimer>

namespace tavrin {

class CountdownView;

// What a countdown ends in, numbered as the reminders' tasks and the idle setting give it
// (not as SystemAction numbers them).
enum class CountdownAction { ShutDown = 1, LogOff = 2, Restart = 3 };

SystemAction SystemActionFor(CountdownAction action);

// The visible countdown before a shutdown, restart or log-off. Its timer (关机时钟) counts
// the seconds down and runs the system action in the tick that reaches 0. The countdown
// window shows it; closing that window, for any reason, cancels a countdown that has not
// finished. While the window is open further countdowns are refused.
class ShutdownCountdown : public QObject
{
    Q_OBJECT

public:
    explicit ShutdownCountdown(SystemActions& actions, QObject* parent = nullptr);

    void setView(CountdownView* view) { m_view = view; }

    // Sets action, seconds and force flag, starts the timer and opens the window.
    // Refused (false) while the window is open.
    bool start(CountdownAction action, int seconds, bool force);
    // One second of the timer.
    void tick();
    // The window has closed: stop counting.
    void windowClosed();

    bool isWindowOpen() const { return m_windowOpen; }
    bool isCounting() const { return m_timer.isActive(); }
    CountdownAction action() const { return m_action; }
    int secondsLeft() const { return m_secondsLeft; }
    // Set by every countdown start; the forced tray items pass it on.
    bool forceFlag() const { return m_force; }

private:
    SystemActions& m_actions;
    CountdownView* m_view = nullptr;
    QTimer m_timer; // 关机时钟
    CountdownAction m_action = CountdownAction::ShutDown;
    int m_secondsLeft = 0;
    bool m_force = false;
    bool m_windowOpen = false;
};

} // namespace tavrin
