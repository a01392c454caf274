/*
 * Writes a bus configuration into a temporary folder, starts dbus-daemon with it and takes the bus
 * address from the daemon's standard output. All of this happens in the constructor; if the file
 * cannot be opened or the daemon does not start, the address stays empty and isUp() is false.
 * Connections made later use that address and are closed again by name in the destructor.
 */
#include "PrivateBus.h"

#include <QDeadlineTimer>
#include <QFile>

namespace tavrin::platformtest {

namespace {

const char* const Config = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateBus::PrivateBus()
{
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QString::fromLatin1(Config).arg(m_dir.path()).toUtf8());
    config.close();

    // --nofork keeps the daemon a direct child, so that m_daemon can stop it.
    if (!m_daemon.start(QStringLiteral("dbus-daemon"),
                        {QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
                         QStringLiteral("--print-address")}))
        return;
    QDeadlineTimer deadline(30000);
    QByteArray line;
    // The address may arrive in pieces, so output is gathered up to its newline; the short waits
    // let the deadline be checked in between.
    while (!deadline.hasExpired() && !line.endsWith('\n')) {
        m_daemon.process().waitForReadyRead(200);
        line += m_daemon.process().readAllStandardOutput();
    }
    m_address = QString::fromUtf8(line).trimmed();
}

PrivateBus::~PrivateBus()
{
    // Qt keeps a named connection until it is disconnected. This body runs before the members are
    // destroyed, so the daemon is still there.
    for (const QString& name : std::as_const(m_connectionNames))
        QDBusConnection::disconnectFromBus(name);
}

QDBusConnection PrivateBus::connect(const QString& name)
{
    m_connectionNames.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace tavrin::platformtest
