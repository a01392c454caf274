#pragma once

#include "MonitorSettings.h"

#include <QPoint>

#include <cstdint>

namespace tavrin {

class InputActivity;
class ShutdownCountdown;
class SystemActions;
class UpTime;

// The once-a-second watch (监视时钟): the timed shutdown after the computer has been up
// for a set time, and the action after a set time without mouse or keyboard.
class MonitorTick
{
public:
    static constexpr int CountdownSeconds = 20;

    MonitorTick(UpTime& upTime, InputActivity& input, ShutdownCountdown& countdown, SystemActions& actions,
                const MonitorSettings& settings);

    // A change to the timed shutdown lets it trigger once more in this run.
    void setSettings(const MonitorSettings& settings);
    const MonitorSettings& settings() const { return m_settings; }

    void run();

    int64_t idleSeconds() const { return m_idleSeconds; }
    bool timedShutdownDone() const { return m_timedShutdownDone; }

private:
    void checkTimedShutdown();
    void countIdleSeconds();
    void runIdleAction();

    UpTime& m_upTime;
    InputActivity& m_input;
    ShutdownCountdown& m_countdown;
    SystemActions& m_actions;
    MonitorSettings m_settings;
    bool m_timedShutdownDone = false;
    int64_t m_idleSeconds = 0;
    QPoint m_lastPointer;
};

} // namespace tavrin
