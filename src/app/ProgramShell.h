#pragma once

#include "SingleInstance.h"
#include "StartupDataOpening.h"
#include "StartupSkinReading.h"

#include "platform/PlatformServices.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/firing/ManagerReminderSource.h"
#include "reminders/engine/firing/MonitorTick.h"
#include "reminders/engine/firing/ReminderTick.h"
#include "reminders/engine/firing/SecondTicker.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/engine/firing/SystemActions.h"
#include "reminders/engine/firing/TickClock.h"
#include "settings/LiveSettings.h"
#include "settings/ProgramHome.h"
#include "settings/SettingsFile.h"
#include "settings/StartupSettings.h"
#include "state/ProgramState.h"
#include "store/DbLink.h"

#include <QIcon>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSystemTrayIcon;

namespace tavrin {

class Clock;
class ProgramBackupLinks;
class ProgramMessages;
class ProgramSettingsLinks;
class ProgramWindows;
class SkinSession;
class SkinnedWindow;
class TrayMenu;
class X11HotKey;

// The running program (the hidden program window): the start-up sequence in its order, the
// tray icon with its menu and Ctrl+F9, the one-second ticks that fire reminders and watch for
// timed shutdown and idleness, and the exit. Its windows belong to the window owner.
class ProgramShell : public QObject
{
    Q_OBJECT

public:
    struct Setup
    {
        ProgramHome home{QString()};
        // The command line's words; a first word "aa" marks a start at logon.
        QStringList words;
        QString skinPath;
        // The single-instance lock and socket live here.
        QString runtimeDir;
        QString autostartEntryPath;
        QString programPath;
        QStringList autostartArguments;
        QIcon trayIcon;
        // Off where there is no X server to grab Ctrl+F9 from.
        bool hotKey = true;
        // The data files' opening when it started before the shell, for this home; the start
        // takes it once it is the one running copy, or starts its own.
        std::shared_ptr<StartupDataOpening> dataOpening;
        // The skin file's reading when it started before the shell; the skin step takes it
        // when it is for the same file and key, or reads the file itself.
        std::shared_ptr<StartupSkinReading> skinReading;
    };

    enum class StartResult { Running, SecondCopy, Failed };

    static constexpr const char16_t* TrayToolTip = u"Tavrin(普及版)";
    static constexpr const char16_t* ExitQuestion = u"是否真的要关闭退出？";

    ProgramShell(Setup setup, PlatformServices services, const Clock& wallClock, ProgramWindows& windows,
                 QObject* parent = nullptr);
    ~ProgramShell() override;

    // Runs the start-up sequence. Running: the timers and the tray are up. SecondCopy: the
    // running copy was asked to show itself. Failed: the program must end (the reason has
    // been reported).
    [[nodiscard]] StartResult Start();

    // What the tray, the hotkey and other windows ask for.
    void ShowMainWindow();
    void RequestExit();
    // The exit sequence: connections closed, windows destroyed, then exited().
    void Exit();
    // Ctrl+F9: adds the tray icon when it is hidden, else removes it.
    void ToggleTrayIcon();
    // The setting yctb: no tray icon and Ctrl+F9 to bring it, or the icon.
    void SetTrayHidden(bool hidden);

    bool IsLogonStart() const { return m_logonStart; }
    bool IsTrayHidden() const { return m_trayHidden; }
    bool IsAutostartOn() const { return m_autostartOn; }
    bool IsHotKeyRegistered() const;
    bool IsTicking() const;
    bool HasExited() const { return m_exited; }
    // The values config.ini held at start-up; the settings in force are Settings().
    const StartupSettings& Startup() const { return m_startup; }
    const MonitorSettings& Monitor() const { return m_monitorTick.settings(); }
    bool IsMusicOff() const { return m_silentActions.musicOff(); }

    LiveSettings& Settings() { return m_liveSettings; }
    ProgramState& State() { return m_state; }
    ReminderManager& Reminders() { return m_reminders; }
    ShutdownCountdown& Countdown() { return m_countdown; }
    SkinSession* Skin() const { return m_skin.get(); }
    ProgramMessages* Messages() const { return m_messages.get(); }
    ProgramBackupLinks* BackupLinks() const { return m_backupLinks.get(); }
    QSystemTrayIcon* Tray() const { return m_tray; }
    TrayMenu* Menu() const { return m_menu; }

signals:
    // The exit sequence has run; the event loop may end.
    void exited();

private:
    void reportEarly(const QString& text) const;
    bool loadSkin();
    void linkBackupConversions();
    bool openData();
    void checkLogonStart();
    void startTicks();
    void makeTray();
    void onReminderSecond(DateTime second, SecondTicker::Pass pass);
    void onSettingChanged(const SettingKey& key);

    Setup m_setup;
    PlatformServices m_services;
    const Clock& m_wallClock;
    ProgramWindows& m_windows;
    SingleInstance m_instance;
    SettingsFile m_settings;
    LiveSettings m_liveSettings;
    ProgramState m_state;
    StartupSettings m_startup;
    bool m_logonStart = false;
    bool m_trayHidden = false;
    bool m_autostartOn = false;
    bool m_exiting = false;
    bool m_exited = false;

    std::unique_ptr<SkinSession> m_skin;
    std::unique_ptr<ProgramSettingsLinks> m_settingsLinks;
    std::unique_ptr<ProgramMessages> m_messages;

    TickClock m_tickClock;
    ReminderManager m_reminders;
    DbLink m_notes;
    DbLink m_contacts;
    // The data files opening from the program's first moments, until the data-file step takes them.
    std::shared_ptr<StartupDataOpening> m_dataOpening;

    SystemActions m_systemActions;
    ShutdownCountdown m_countdown;
    SilentActions m_silentActions;
    ManagerReminderSource m_reminderSource;
    ReminderTick m_reminderTick;
    MonitorTick m_monitorTick;
    SecondTicker m_reminderTimer; // 提醒时钟
    QTimer m_monitorTimer;        // 监视时钟

    std::unique_ptr<SkinnedWindow> m_hiddenWindow;
    TrayMenu* m_menu = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    std::unique_ptr<X11HotKey> m_hotKey;
    // Last: it holds the data links and the reminder timer above.
    std::unique_ptr<ProgramBackupLinks> m_backupLinks;
};

} // namespace tavrin
