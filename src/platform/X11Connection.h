#pragma once

#include <QByteArray>

struct _XDisplay;

namespace tavrin {

// The program's own connection to the X server for the monitor and idle services,
// apart from the toolkit's, made when first asked for: those services act a second after the
// start at the earliest, and connecting would cost the start time of its own and the server's.
// Without a reachable X server display() is null and the services that use it do nothing.
class X11Connection
{
public:
    // An empty name means $DISPLAY.
    explicit X11Connection(const QByteArray& displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    _XDisplay* display();
    bool isOpen() { return display() != nullptr; }

private:
    QByteArray m_displayName;
    bool m_opened = false;
    _XDisplay* m_display = nullptr;
};

} // namespace tavrin
