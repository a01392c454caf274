#pragma once

#include "PowerControl.h"

#include <QDBusConnection>
#include <QObject>

namespace tavrin {

// Shutdown and restart through systemd-logind. Without force the plain PowerOff/Reboot is
// asked, which respects inhibitors. With force the *WithFlags call skips them; a logind
// too old for that flag refuses it, and then the plain call is made interactive, so that
// polkit may let the user override the inhibitors.
class LogindPowerControl final : public QObject, public PowerControl
{
    Q_OBJECT

public:
    explicit LogindPowerControl(QDBusConnection bus, QObject* parent = nullptr);

    void powerOff(bool force) override;
    void reboot(bool force) override;

private:
    void request(const QString& method, bool force);
    void requestPlain(const QString& method, bool interactive);

    QDBusConnection m_bus;
};

} // namespace tavrin
