/*
 * Builds the platform services and lends them out by reference, so this object must outlive each
 * PlatformServices taken from it.
 */
#include "LinuxPlatform.h"

#include <QDBusConnection>

namespace tavrin {

// m_x11 is declared first, so it exists when the monitor and input services receive it.
LinuxPlatform::LinuxPlatform()
    : m_power([] { return QDBusConnection::systemBus(); }),
      m_session([] { return QDBusConnection::systemBus(); }),
      m_monitor(m_x11),
      m_input(m_x11)
{
}

PlatformServices LinuxPlatform::services()
{
    return {m_music, m_launcher, m_power, m_session, m_monitor, m_input, m_upTime};
}

} // namespace tavrin
