/*
 * Tells whether the user did anything between two polls. inputSinceLastQuery() first looks for
 * keys and buttons held at this moment, then compares the server's idle time with the time since
 * its own previous call. The pointer, key and idle queries run under an error trap, so a refused
 * one leaves the preset values standing.
 */
#include "X11InputActivity.h"

#include "X11Connection.h"
#include "X11ErrorTrap.h"

#include <X11/extensions/scrnsaver.h>

#include <algorithm>
#include <iterator>

namespace tavrin {

namespace {

struct PointerState
{
    QPoint position;
    unsigned int buttons = 0;
};

PointerState queryPointer(Display* display)
{
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return {QPoint(rootX, rootY), mask};
}

} // namespace

X11InputActivity::X11InputActivity(X11Connection& connection) : m_connection(connection)
{
}

QPoint X11InputActivity::pointerPosition()
{
    Display* display = m_connection.display();
    if (!display)
        return {};
    X11ErrorTrap trap(display);
    return queryPointer(display).position;
}

bool X11InputActivity::inputSinceLastQuery()
{
    if (!m_connection.display())
        return true;
    const bool sawQueryBefore = m_sinceLastQuery.isValid();
    // restart() returns the elapsed time and begins the next interval at once. It must come before
    // the early return below, or a held key would stretch the next interval.
    const qint64 sinceLastQuery = sawQueryBefore ? m_sinceLastQuery.restart() : 0;
    if (!sawQueryBefore)
        m_sinceLastQuery.start();
    if (keyOrButtonDown())
        return true;
    const long idle = serverIdleMilliseconds();
    // An idle time shorter than the interval means that the last input fell inside it: with 1000
    // ms between calls, 300 is input and 1500 is not. The first call has no interval to compare
    // with.
    return sawQueryBefore && idle >= 0 && idle < sinceLastQuery;
}

bool X11InputActivity::keyOrButtonDown()
{
    Display* display = m_connection.display();
    X11ErrorTrap trap(display);
    char keys[32] = {};
    XQueryKeymap(display, keys);
    // The key map has one bit for each key, so a byte other than zero means a key is down.
    if (std::any_of(std::begin(keys), std::end(keys), [](char byte) { return byte != 0; }))
        return true;
    const unsigned int mask = queryPointer(display).buttons;
    // The mask also carries modifiers such as Caps Lock, which stay on with nobody at the
    // keyboard, so only the button bits are tested.
    return (mask & (Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask)) != 0;
}

long X11InputActivity::serverIdleMilliseconds()
{
    Display* display = m_connection.display();
    if (!display)
        return -1;
    if (!m_hasScreenSaverExtension) {
        int eventBase = 0;
        int errorBase = 0;
        m_hasScreenSaverExtension = XScreenSaverQueryExtension(display, &eventBase, &errorBase) != 0;
    }
    if (!*m_hasScreenSaverExtension)
        return -1;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info)
        return -1;
    long idle = -1;
    {
        X11ErrorTrap trap(display);
        if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
            idle = static_cast<long>(info->idle);
    }
    XFree(info);
    return idle;
}

} // namespace tavrin
