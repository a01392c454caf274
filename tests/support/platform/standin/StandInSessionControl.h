/*
 * Logs log-off and lock requests in call order, marking a forced log-off with " force", and leaves
 * the real session as it is.
 */
#pragma once

#include "PlatformCallLog.h"
#include "platform/SessionControl.h"

namespace tavrin {

class StandInSessionControl final : public SessionControl
{
public:
    explicit StandInSessionControl(PlatformCallLog& log) : m_log(log) {}

    void logOff(bool force) override { m_log.add(force ? QStringLiteral("logOff force") : QStringLiteral("logOff")); }
    void lock() override { m_log.add(QStringLiteral("lock")); }

private:
    PlatformCallLog& m_log;
};

} // namespace tavrin
