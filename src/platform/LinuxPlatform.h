#pragma once

#include "BootUpTime.h"
#include "DesktopLauncher.h"
#include "LogindPowerControl.h"
#include "LogindSessionControl.h"
#include "PlatformServices.h"
#include "QtMusicPlayer.h"
#include "X11Connection.h"
#include "X11InputActivity.h"
#include "X11MonitorControl.h"

namespace tavrin {

// The program's platform services on a Linux desktop: logind on the system bus, the X
// server named by $DISPLAY and Qt Multimedia. Create it after the application object.
class LinuxPlatform
{
public:
    LinuxPlatform();
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    PlatformServices services();

private:
    X11Connection m_x11;
    QtMusicPlayer m_music;
    DesktopLauncher m_launcher;
    LogindPowerControl m_power;
    LogindSessionControl m_session;
    X11MonitorControl m_monitor;
    X11InputActivity m_input;
    BootUpTime m_upTime;
};

} // namespace tavrin
