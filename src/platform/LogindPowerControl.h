#pragma once

#include "PowerControl.h"

#include "LazyBusConnection.h"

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
    explicit LogindPowerControl(LazyBusConnection::Connect bus, QObject* parent = nullptr);

    void powerOff(bool force) override;
    void reboot(bool force) override;

private:
    void request(const QString& method, bool force);
    void requestPlain(const QString& method, bool interactive);

    LazyBusConnection m_bus;
};

} // namespace tavrin
