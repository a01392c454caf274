/*
 * Gathers the monitor's settings either from values already converted at start-up or from the
 * settings file. Both ways fill the same struct, so its equality operator can compare them. The
 * key test names the settings that Read takes.
 */
#include "MonitorSettings.h"

#include "settings/SettingKeys.h"
#include "settings/SettingValue.h"
#include "settings/SettingsFile.h"
#include "settings/StartupSettings.h"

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

MonitorSettings MonitorSettings::Read(const SettingsFile& file)
{
    using namespace SettingKeys;
    MonitorSettings settings;
    settings.timedShutdown = SwitchFromSetting(file.Read(TimedShutdown));
    // While the switch is off the minutes stay 0, whatever the file holds, so editing them then
    // leaves the struct equal.
    if (settings.timedShutdown)
        settings.timedShutdownMinutes = NumberFromSetting(file.Read(TimedShutdownMinutes));
    settings.idleAction = SwitchFromSetting(file.Read(IdleAction));
    settings.idleMinutes = NumberFromSetting(file.Read(IdleMinutes));
    const QString kind = file.Read(IdleActionKind);
    // An empty entry takes the key's own default instead of going through the number conversion.
    settings.idleActionKind = IdleActionKindFromSetting(kind.isEmpty() ? IdleActionKind.Default().toInt() : NumberFromSetting(kind));
    return settings;
}

bool MonitorSettings::IsMonitorKey(const SettingKey& key)
{
    using namespace SettingKeys;
    // Keep this list in step with Read.
    return key == TimedShutdown || key == TimedShutdownMinutes || key == IdleAction || key == IdleMinutes
        || key == IdleActionKind;
}

} // namespace tavrin
