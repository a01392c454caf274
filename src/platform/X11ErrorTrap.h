#pragma once

#include <X11/Xlib.h>

namespace tavrin {

// While it lives, X protocol errors are swallowed instead of ending the program (Xlib's
// default), so a request the server refuses is simply without effect. Only for the
// platform's own X11 sources: this header brings in Xlib's macros.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(Display* display) : m_display(display), m_previous(XSetErrorHandler(&ignore)) {}
    ~X11ErrorTrap()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

private:
    static int ignore(Display*, XErrorEvent*) { return 0; }

    Display* m_display;
    XErrorHandler m_previous;
};

} // namespace tavrin
