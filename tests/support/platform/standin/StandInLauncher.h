/*
 * Turns each launch request into one log entry, "open " or "web " plus the target, and starts
 * nothing; the log must outlive this object.
 */
#pragma once

#include "PlatformCallLog.h"
#include "platform/Launcher.h"

namespace tavrin {

class StandInLauncher final : public Launcher
{
public:
    explicit StandInLauncher(PlatformCallLog& log) : m_log(log) {}

    void open(const QString& target) override { m_log.add(QStringLiteral("open ") + target); }
    void openWebAddress(const QString& address) override { m_log.add(QStringLiteral("web ") + address); }

private:
    PlatformCallLog& m_log;
};

} // namespace tavrin
