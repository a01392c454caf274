#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace tavrin::platformtest {

// org.freedesktop.login1.Manager as far as the program uses it; every call is noted.
// Without flag support it answers the *WithFlags calls as a logind that does not know the
// flag: with an invalid-arguments error.
class StandInLogindManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    StandInLogindManager(QStringList& calls, bool knowsSkipInhibitors) : m_calls(calls), m_knowsFlags(knowsSkipInhibitors) {}

public Q_SLOTS:
    void PowerOff(bool interactive) { note(QStringLiteral("PowerOff"), interactive); }
    void Reboot(bool interactive) { note(QStringLiteral("Reboot"), interactive); }
    void PowerOffWithFlags(qulonglong flags) { noteFlags(QStringLiteral("PowerOffWithFlags"), flags); }
    void RebootWithFlags(qulonglong flags) { noteFlags(QStringLiteral("RebootWithFlags"), flags); }

private:
    void note(const QString& method, bool interactive)
    {
        m_calls.append(method + (interactive ? QStringLiteral(" interactive") : QStringLiteral(" quiet")));
    }
    void noteFlags(const QString& method, qulonglong flags)
    {
        if (!m_knowsFlags) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Invalid flags parameter"));
            return;
        }
        m_calls.append(method + QStringLiteral(" flags=0x") + QString::number(flags, 16));
    }

    QStringList& m_calls;
    bool m_knowsFlags;
};

// org.freedesktop.login1.Session of the caller's own session.
class StandInLogindSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")

public:
    explicit StandInLogindSession(QStringList& calls) : m_calls(calls) {}

public Q_SLOTS:
    void Terminate() { m_calls.append(QStringLiteral("Session.Terminate")); }
    void Lock() { m_calls.append(QStringLiteral("Session.Lock")); }

private:
    QStringList& m_calls;
};

} // namespace tavrin::platformtest
