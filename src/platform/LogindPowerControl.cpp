/*
 * Sends logind a shutdown or restart call; both go through request() and differ only in the method
 * name. An unforced call is sent once and its answer ignored. A forced one is watched, and an
 * error answer leads to a second, plain call, so the object must live and the event loop run until
 * then.
 */
#include "LogindPowerControl.h"

#include "Logind.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>

namespace tavrin {

LogindPowerControl::LogindPowerControl(LazyBusConnection::Connect bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus))
{
}

void LogindPowerControl::powerOff(bool force)
{
    request(QStringLiteral("PowerOff"), force);
}

void LogindPowerControl::reboot(bool force)
{
    request(QStringLiteral("Reboot"), force);
}

void LogindPowerControl::request(const QString& method, bool force)
{
    if (!force) {
        requestPlain(method, false);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(logind::Service, logind::ManagerPath,
                                                       logind::ManagerInterface, method + QStringLiteral("WithFlags"));
    // The type is spelled out because D-Bus matches signatures exactly and the flags are an
    // unsigned 64-bit value.
    call << QVariant::fromValue<qulonglong>(logind::SkipInhibitors);
    // Asynchronous: an authorisation dialog may keep logind's answer for a long time.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.get().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* done) {
        // Any error leads here, not just an unknown method or flag.
        if (done->isError())
            requestPlain(method, true);
        done->deleteLater();
    });
}

void LogindPowerControl::requestPlain(const QString& method, bool interactive)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(logind::Service, logind::ManagerPath, logind::ManagerInterface, method);
    call << interactive;
    m_bus.get().send(call);
}

} // namespace tavrin
