#pragma once

namespace tavrin {

class SettingsFile;
struct SettingKey;
struct StartupSettings;

// The settings the monitor tick works from, read at start-up and read again whenever one of
// their keys changes.
struct MonitorSettings
{
    bool timedShutdown = false;    // gjsz/qdgj
    int timedShutdownMinutes = 0;  // gjsz/qdgjsj: minutes of up-time
    bool idleAction = false;       // gjsz/dzjc
    int idleMinutes = 0;           // gjsz/dzjcsj
    int idleActionKind = 3;        // gjsz/dzjcys: 0 shut down, 1 log off, 2 restart, 3 monitor off, else lock

    bool operator==(const MonitorSettings&) const = default;

    // The values config.ini gave at start-up.
    static MonitorSettings FromStartup(const StartupSettings& startup);
    // The values config.ini holds now, with the start-up reading's fallbacks.
    static MonitorSettings Read(const SettingsFile& file);
    static bool IsMonitorKey(const SettingKey& key);
};

} // namespace tavrin
