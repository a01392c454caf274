/*
 * Opens the display at the first display() call and closes it in the destructor if that succeeded.
 */
#include "X11Connection.h"

#include <X11/Xlib.h>

namespace tavrin {

X11Connection::X11Connection(const QByteArray& displayName) : m_displayName(displayName)
{
}

_XDisplay* X11Connection::display()
{
    if (!m_opened) {
        // Set before the attempt, so a failed open is not repeated at every call.
        m_opened = true;
        m_display = XOpenDisplay(m_displayName.isEmpty() ? nullptr : m_displayName.constData());
    }
    return m_display;
}

X11Connection::~X11Connection()
{
    if (m_display)
        XCloseDisplay(m_display);
}

} // namespace tavrin
