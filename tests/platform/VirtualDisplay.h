#pragma once

#include "ServerProcess.h"

#include <QByteArray>

namespace tavrin::platformtest {

// An Xvfb server of the test's own on a free display number.
class VirtualDisplay
{
public:
    VirtualDisplay();

    bool isUp() const { return m_up; }
    // ":N", for XOpenDisplay and $DISPLAY.
    const QByteArray& name() const { return m_name; }
    // Runs xdotool with the given arguments on this display; true when it succeeded.
    bool xdotool(const QStringList& arguments);

private:
    ServerProcess m_server;
    QByteArray m_name;
    bool m_up = false;
};

} // namespace tavrin::platformtest
