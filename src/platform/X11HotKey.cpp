#include "X11HotKey.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <array>

namespace tavrin {

namespace {

// Caps Lock and Num Lock (Mod2 on every common layout) change the state the server
// matches a grab against, so the combination is grabbed with each of them too.
constexpr std::array<unsigned int, 4> LockVariants = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

bool grabFailed = false;

int NoteGrabFailure(Display* /*display*/, XErrorEvent* error)
{
    if (error->error_code == BadAccess)
        grabFailed = true;
    return 0;
}

} // namespace

X11HotKey::X11HotKey(const QByteArray& displayName, QObject* parent)
    : QObject(parent), m_connection(displayName)
{
}

X11HotKey::~X11HotKey()
{
    unregisterKey();
}

bool X11HotKey::grab(bool on)
{
    Display* display = m_connection.display();
    const Window root = XDefaultRootWindow(display);
    grabFailed = false;
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler(&NoteGrabFailure);
    for (const unsigned int locks : LockVariants) {
        if (on)
            XGrabKey(display, static_cast<int>(m_keycode), ControlMask | locks, root, False, GrabModeAsync,
                     GrabModeAsync);
        else
            XUngrabKey(display, static_cast<int>(m_keycode), ControlMask | locks, root);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return !grabFailed;
}

bool X11HotKey::registerKey()
{
    if (m_registered)
        return true;
    Display* display = m_connection.display();
    if (!display)
        return false;
    m_keycode = XKeysymToKeycode(display, XK_F9);
    if (m_keycode == 0)
        return false;
    // Without detectable auto-repeat a held key would send release and press pairs.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    if (!grab(true)) {
        grab(false);
        return false;
    }
    m_notifier = std::make_unique<QSocketNotifier>(XConnectionNumber(display), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &X11HotKey::readEvents);
    m_registered = true;
    // Events may already wait in the queue before the notifier first looks.
    readEvents();
    return true;
}

void X11HotKey::unregisterKey()
{
    if (!m_registered)
        return;
    m_notifier.reset();
    grab(false);
    m_registered = false;
    m_held = false;
}

void X11HotKey::readEvents()
{
    Display* display = m_connection.display();
    int presses = 0;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if ((event.type != KeyPress && event.type != KeyRelease) || event.xkey.keycode != m_keycode)
            continue;
        // A held key repeats its press; only the first one counts.
        if (event.type == KeyPress && !m_held) {
            m_held = true;
            ++presses;
        } else if (event.type == KeyRelease) {
            m_held = false;
        }
    }
    for (int i = 0; i < presses; ++i)
        emit pressed();
}

} // namespace tavrin
