/*
 * Logs power-off and reboot requests, with " force" added when forced, so a test can tell the two
 * kinds apart while the machine keeps running.
 */
#pragma once

#include "PlatformCallLog.h"
#include "platform/PowerControl.h"

namespace tavrin {

class StandInPowerControl final : public PowerControl
{
public:
    explicit StandInPowerControl(PlatformCallLog& log) : m_log(log) {}

    void powerOff(bool force) override { m_log.add(force ? QStringLiteral("powerOff force") : QStringLiteral("powerOff")); }
    void reboot(bool force) override { m_log.add(force ? QStringLiteral("reboot force") : QStringLiteral("reboot")); }

private:
    PlatformCallLog& m_log;
};

} // namespace tavrin
