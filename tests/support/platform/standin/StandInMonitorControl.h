/*
 * Logs "monitorOff" and leaves the screen on; the log is held by reference and must outlive this
 * object.
 */
#pragma once

#include "PlatformCallLog.h"
#include "platform/MonitorControl.h"

namespace tavrin {

class StandInMonitorControl final : public MonitorControl
{
public:
    explicit StandInMonitorControl(PlatformCallLog& log) : m_log(log) {}

    void turnOff() override { m_log.add(QStringLiteral("monitorOff")); }

private:
    PlatformCallLog& m_log;
};

} // namespace tavrin
