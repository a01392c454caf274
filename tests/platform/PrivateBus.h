#pragma once

#include "ServerProcess.h"

#include <QDBusConnection>
#include <QTemporaryDir>

namespace tavrin::platformtest {

// A D-Bus daemon of the test's own, on a socket in a temporary folder.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    bool isUp() const { return !m_address.isEmpty(); }
    const QString& address() const { return m_address; }
    // A new connection to this bus under the given name.
    QDBusConnection connect(const QString& name);

private:
    QTemporaryDir m_dir;
    ServerProcess m_daemon;
    QString m_address;
    QStringList m_connectionNames;
};

} // namespace tavrin::platformtest
