#include "MonitorSettings.h"

#include "app/StartupSettings.h"

namespace tavrin {

MonitorSettings MonitorSettings::FromStartup(const StartupSettings& startup)
{
    MonitorSettings settings;
    settings.timedShutdown = startup.timedShutdown;
    settings.timedShutdownMinutes = startup.timedShutdownMinutes;
    settings.idleAction = startup.idleAction;
    settings.idleMinutes = startup.idleMinutes;
    settings.idleActionKind = startup.idleActionKind;
    return settings;
}

} // namespace tavrin
