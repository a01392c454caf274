#include "X11Connection.h"

#include <X11/Xlib.h>

namespace tavrin {

X11Connection::X11Connection(const QByteArray& displayName)
    : m_display(XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData()))
{
}

X11Connection::~X11Connection()
{
    if (m_display)
        XCloseDisplay(m_display);
}

} // namespace tavrin
