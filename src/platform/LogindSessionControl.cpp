/*
 * Sends calls without arguments to logind's object for the user's own session. Both actions share
 * callSession, which neither waits for an answer nor reports a call that could not be sent.
 */
#include "LogindSessionControl.h"

#include "Logind.h"

#include <QDBusMessage>

namespace tavrin {

LogindSessionControl::LogindSessionControl(LazyBusConnection::Connect bus) : m_bus(std::move(bus))
{
}

void LogindSessionControl::logOff(bool /*force*/)
{
    callSession(QStringLiteral("Terminate"));
}

void LogindSessionControl::lock()
{
    callSession(QStringLiteral("Lock"));
}

void LogindSessionControl::callSession(const QString& method)
{
    m_bus.get().send(
        QDBusMessage::createMethodCall(logind::Service, logind::OwnSessionPath, logind::SessionInterface, method));
}

} // namespace tavrin
