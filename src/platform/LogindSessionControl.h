#pragma once

#include "SessionControl.h"

#include "LazyBusConnection.h"

namespace tavrin {

// Log off and lock through systemd-logind on the user's own session. Terminating a
// session ends all its programs at once, so log off is always forced here.
class LogindSessionControl final : public SessionControl
{
public:
    explicit LogindSessionControl(LazyBusConnection::Connect bus);

    void logOff(bool force) override;
    void lock() override;

private:
    void callSession(const QString& method);

    LazyBusConnection m_bus;
};

} // namespace tavrin
