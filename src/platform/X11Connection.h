#pragma once

#include <QByteArray>

struct _XDisplay;

namespace tavrin {

// The program's own connection to the X server for the monitor and idle services,
// apart from the toolkit's. Without a reachable X server display() is null and the
// services that use it do nothing.
class X11Connection
{
public:
    // An empty name means $DISPLAY.
    explicit X11Connection(const QByteArray& displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    _XDisplay* display() const { return m_display; }
    bool isOpen() const { return m_display != nullptr; }

private:
    _XDisplay* m_display = nullptr;
};

} // namespace tavrin
