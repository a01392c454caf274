#pragma once

#include "ProgramHome.h"
#include "SettingsFile.h"
#include "SingleInstance.h"
#include "StartupSettings.h"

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
#include "store/DbLink.h"
#include "store/UserTable.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSystemTrayIcon;

namespace tavrin {

class Clock;
class CountdownOnDemand;
class CountdownWindow;
class DigitalClock;
class HelpWindow;
class MinimisedNotice;
class ProgramMessages;
class ProgramWindows;
class SkinSession;
class SkinnedWindow;
class SplashWindow;
class TrayMenu;
class X11HotKey;

// The running program (the hidden program window): the start-up sequence in its order, the
// tray icon with its menu and Ctrl+F9, the one-second ticks that fire reminders and watch for
// timed shutdown and idleness, the program's own small windows, and the exit.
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
    StartResult Start();

    // What the tray, the hotkey and other windows ask for.
    void ShowMainWindow();
    void OpenDigitalClock();
    // Closing from the main window's menu keeps the clock's reopening at the next start.
    void CloseDigitalClock();
    void OpenHelp();
    void OpenAbout();
    void OpenMinimisedNotice();
    void RequestExit();
    // The exit sequence: connections closed, windows destroyed, then exited().
    void Exit();
    // Ctrl+F9: adds the tray icon when it is hidden, else removes it.
    void ToggleTrayIcon();

    bool IsLogonStart() const { return m_logonStart; }
    bool IsSplashMode() const;
    bool IsTrayHidden() const { return m_trayHidden; }
    bool IsAutostartOn() const { return m_autostartOn; }
    bool IsHotKeyRegistered() const;
    bool IsTicking() const;
    bool HasExited() const { return m_exited; }
    int TaskbarHeight() const { return m_taskbarHeight; }
    const StartupSettings& Startup() const { return m_startup; }
    const PermissionFlags& Permissions() const { return m_permissions; }

    SettingsFile& Settings() { return m_settings; }
    ReminderManager& Reminders() { return m_reminders; }
    ShutdownCountdown& Countdown() { return m_countdown; }
    SkinSession* Skin() const { return m_skin.get(); }
    ProgramMessages* Messages() const { return m_messages.get(); }
    QSystemTrayIcon* Tray() const { return m_tray; }
    TrayMenu* Menu() const { return m_menu; }
    SplashWindow* Splash() const;
    DigitalClock* ClockWindow() const;
    HelpWindow* Help() const;
    MinimisedNotice* Notice() const;
    // The countdown window, once a countdown has started.
    CountdownWindow* CountdownView() const;

signals:
    // The exit sequence has run; the event loop may end.
    void exited();
    // The clock has closed (the main window unticks its menu item).
    void clockClosed();
    // "下次不再提示" of the minimised notice changed.
    void minimiseNoticeChanged(bool doNotShow);

private:
    void reportEarly(const QString& text) const;
    bool loadSkin();
    bool openData();
    void checkLogonStart();
    void startTicks();
    void setUpTray();
    void onReminderSecond(DateTime second, SecondTicker::Pass pass);

    Setup m_setup;
    PlatformServices m_services;
    ProgramWindows& m_windows;
    SingleInstance m_instance;
    SettingsFile m_settings;
    StartupSettings m_startup;
    PermissionFlags m_permissions{};
    bool m_logonStart = false;
    bool m_trayHidden = false;
    bool m_autostartOn = false;
    bool m_exiting = false;
    bool m_exited = false;
    int m_taskbarHeight = 0;

    std::unique_ptr<SkinSession> m_skin;
    std::unique_ptr<ProgramMessages> m_messages;

    TickClock m_tickClock;
    ReminderManager m_reminders;
    DbLink m_notes;
    DbLink m_contacts;

    SystemActions m_systemActions;
    ShutdownCountdown m_countdown;
    SilentActions m_silentActions;
    ManagerReminderSource m_reminderSource;
    ReminderTick m_reminderTick;
    MonitorTick m_monitorTick;
    SecondTicker m_reminderTimer; // 提醒时钟
    QTimer m_monitorTimer;        // 监视时钟

    std::unique_ptr<CountdownOnDemand> m_countdownView;
    std::unique_ptr<SkinnedWindow> m_hiddenWindow;
    TrayMenu* m_menu = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    std::unique_ptr<X11HotKey> m_hotKey;
    QPointer<SplashWindow> m_splash;
    QPointer<DigitalClock> m_clock;
    QPointer<HelpWindow> m_help;
    QPointer<MinimisedNotice> m_notice;
};

} // namespace tavrin
