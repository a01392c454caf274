#pragma once

#include "MonitorControl.h"

namespace tavrin {

class X11Connection;

// Forces the screen off through the X server's DPMS extension; on a server without DPMS
// the screen saver is started instead. Either way the next input wakes the screen.
class X11MonitorControl final : public MonitorControl
{
public:
    explicit X11MonitorControl(X11Connection& connection) : m_connection(connection) {}

    void turnOff() override;

private:
    X11Connection& m_connection;
};

} // namespace tavrin
