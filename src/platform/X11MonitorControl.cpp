/*
 * Picks DPMS or the screen saver by what the server offers, under an error trap, so a refused
 * request leaves the screen as it is.
 */
#include "X11MonitorControl.h"

#include "X11Connection.h"
#include "X11ErrorTrap.h"

#include <X11/extensions/dpms.h>

namespace tavrin {

void X11MonitorControl::turnOff()
{
    Display* display = m_connection.display();
    if (!display)
        return;
    X11ErrorTrap trap(display);
    int eventBase = 0;
    int errorBase = 0;
    // A server can know the extension while its display cannot be powered down, so both are asked.
    if (DPMSQueryExtension(display, &eventBase, &errorBase) && DPMSCapable(display)) {
        CARD16 level = 0;
        BOOL enabled = False;
        DPMSInfo(display, &level, &enabled);
        // The server refuses a forced level while DPMS is switched off.
        if (!enabled)
            DPMSEnable(display);
        DPMSForceLevel(display, DPMSModeOff);
    } else {
        XForceScreenSaver(display, ScreenSaverActive);
    }
    XFlush(display);
}

} // namespace tavrin
