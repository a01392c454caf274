#include "ProgramShell.h"

#include "AutostartEntry.h"
#include "ProgramBackupLinks.h"
#include "ProgramSettingsLinks.h"
#include "ProgramContext.h"
#include "ProgramDataTables.h"
#include "ProgramWindows.h"
#include "TaskbarHeight.h"
#include "TrayMenu.h"

#include "backup/oldversion/MdbToolsReader.h"
#include "backup/oldversion/OldBackupConversion.h"

#include "platform/MusicPlayer.h"
#include "platform/X11HotKey.h"
#include "settings/SettingKeys.h"
#include "store/DataFileOpening.h"
#include "store/DatabaseKey.h"
#include "store/ScratchFiles.h"
#include "ui/SkinSession.h"
#include "ui/SkinStartup.h"
#include "ui/SkinnedWindow.h"
#include "ui/help/ProgramMessages.h"
#include "ui/skinfile/FestivalName.h"
#include "ui/skinfile/SkinChoice.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

#include <malloc.h>

#include <cstdio>

namespace tavrin {

ProgramShell::ProgramShell(Setup setup, PlatformServices services, const Clock& wallClock, ProgramWindows& windows,
                           QObject* parent)
    : QObject(parent),
      m_setup(std::move(setup)),
      m_services(services),
      m_wallClock(wallClock),
      m_windows(windows),
      m_instance(m_setup.runtimeDir),
      m_settings(m_setup.home.configPath()),
      m_liveSettings(m_settings),
      m_state(m_liveSettings),
      m_tickClock(wallClock),
      m_reminders(m_tickClock),
      m_systemActions(services.power, services.session, services.monitor),
      m_countdown(m_systemActions),
      m_silentActions(services.music, services.launcher),
      m_reminderSource(m_reminders, m_tickClock),
      m_reminderTick(m_reminderSource, m_countdown, m_systemActions, m_silentActions, windows.Popup(),
                     windows.ListPanel()),
      m_monitorTick(services.upTime, services.input, m_countdown, m_systemActions, MonitorSettings{}),
      m_reminderTimer(wallClock, [this](DateTime second, SecondTicker::Pass pass) { onReminderSecond(second, pass); })
{
    m_monitorTimer.setInterval(1000);
    connect(&m_monitorTimer, &QTimer::timeout, this, [this] { m_monitorTick.run(); });
    connect(&m_instance, &SingleInstance::showRequested, this, &ProgramShell::ShowMainWindow);
    connect(&m_liveSettings, &LiveSettings::changed, this, &ProgramShell::onSettingChanged);
}

ProgramShell::~ProgramShell()
{
    Exit();
    // Before the hidden window takes the menu with it.
    delete m_tray;
}

void ProgramShell::reportEarly(const QString& text) const
{
    // Before the skin is read there is no message window to show it in.
    std::fprintf(stderr, "tavrin: %s\n", qPrintable(text));
}

ProgramShell::StartResult ProgramShell::Start()
{
    // One running copy per user.
    switch (m_instance.claim()) {
    case SingleInstance::Role::Secondary:
        return StartResult::SecondCopy;
    case SingleInstance::Role::Failed:
        reportEarly(QStringLiteral("another copy seems to be running but does not answer, or %1 is not private.")
                        .arg(m_setup.runtimeDir));
        return StartResult::Failed;
    case SingleInstance::Role::Primary:
        break;
    }

    // The data files' keys take long to derive: their threads run beside the steps before the
    // data files, from the program's first moments when main started them for this home.
    m_dataOpening = std::move(m_setup.dataOpening);
    if (!m_dataOpening || m_dataOpening->homeRoot() != m_setup.home.root())
        m_dataOpening = std::make_shared<StartupDataOpening>(m_setup.home, ReadDatabaseKey(m_settings), m_wallClock);

    // The command line.
    m_logonStart = !m_setup.words.isEmpty() && m_setup.words.first() == QStringLiteral("aa");

    // The home with its data folder, before the first setting is written to it.
    m_setup.home.ensureExists();
    // What a killed run left while building or compacting a data file; no other copy runs now.
    RemoveLeftoverScratchFiles(m_setup.home.dataDir());

    // The version stamp.
    StampVersion(m_settings);

    // The taskbar height.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_state.SetTaskbarHeight(TaskbarHeight::FromScreen(screen->geometry(), screen->availableGeometry()));

    // The skin, and with it the message windows; the splash is painted from the skin, so
    // it opens just after.
    if (!loadSkin())
        return StartResult::Failed;

    // The splash of a manual start.
    if (!m_logonStart) {
        m_windows.OpenSplash();
        // Shown while the data files load.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // The hidden program window with the tray menu and icon, not shown yet: made while the
    // reminders are still being read on their own thread, which the next step waits for.
    makeTray();

    // The data files with every reminder, and the permission flags.
    if (!openData())
        return StartResult::Failed;

    // The start-up settings.
    m_startup = ReadStartupSettings(m_settings, !m_skin->FestivalName().isEmpty());
    m_silentActions.setMusicOff(m_startup.musicOff);
    m_monitorTick.setSettings(MonitorSettings::FromStartup(m_startup));

    // The start at logon.
    checkLogonStart();

    // Today's window and the clock when configured; the main window is made when first needed.
    if (m_startup.todayWindowAtStart)
        m_windows.OpenTodayWindow();
    if (m_startup.clockAtStart)
        m_windows.OpenDigitalClock();

    // The ticks.
    startTicks();

    // The tray icon, or Ctrl+F9 to bring it.
    SetTrayHidden(m_startup.trayHidden);

    // Give back what loading took: the heap's free pages go back to the system.
    malloc_trim(0);
    return StartResult::Running;
}

bool ProgramShell::loadSkin()
{
    const QByteArray key = SkinStartup::Key(m_settings);
    const std::shared_ptr<StartupSkinReading> early = std::move(m_setup.skinReading);
    std::optional<SkinStore> store = early && early->IsFor(m_setup.skinPath, key)
        ? early->Take()
        : SkinStartup::Read(m_setup.skinPath, key);
    if (!store) {
        SkinStartup::ReportFailure();
        return false;
    }
    const QString festival = FestivalName::Today(m_tickClock);
    const SkinChoice choice = SkinChoice::FromSettings(*store, m_settings, festival);
    m_skin = std::make_unique<SkinSession>(std::move(*store), festival, choice.background, choice.transparency);
    m_messages = std::make_unique<ProgramMessages>(*m_skin);
    m_reminders.setMessageSink(m_messages->MessageSink());
    m_settingsLinks = std::make_unique<ProgramSettingsLinks>(
        m_reminders, m_contacts, m_notes,
        AutostartEntry(m_setup.autostartEntryPath, m_setup.programPath, m_setup.autostartArguments),
        m_services.upTime);
    m_backupLinks = std::make_unique<ProgramBackupLinks>(
        ProgramBackupLinks::LiveFiles{m_reminders, m_contacts, m_notes,
                                      {DataFilePath(m_setup.home, DataFile::Reminders),
                                       DataFilePath(m_setup.home, DataFile::Contacts),
                                       DataFilePath(m_setup.home, DataFile::Notes)}},
        ReadDatabaseKey(m_settings), m_reminderTimer, m_windows, m_state);
    linkBackupConversions();
    m_windows.Attach(ProgramContext{
        WindowServices{*m_skin, *m_messages, m_liveSettings, m_tickClock, m_state},
        m_reminders, m_contacts, m_notes, m_countdown, m_silentActions, [this] { Exit(); }, m_settingsLinks.get(),
        m_backupLinks.get()});
    return true;
}

// An old-version backup converts into the live file of its kind, and a restored or converted
// file has its lists load anew.
void ProgramShell::linkBackupConversions()
{
    m_backupLinks->SetOldVersionConverter([this](DataFile file, const QString& backupPath) {
        // Each conversion runs the old-file reader as a helper process of its own.
        MdbToolsReader reader;
        OldBackupConversion conversion(reader);
        OldConversionResult result;
        switch (file) {
        case DataFile::Reminders:
            result = conversion.ConvertReminders(backupPath, m_reminders);
            break;
        case DataFile::Contacts:
            result = conversion.ConvertContacts(backupPath, m_contacts.connection);
            break;
        case DataFile::Notes:
            result = conversion.ConvertNotes(backupPath, m_notes.connection);
            break;
        }
        if (result.converted)
            m_windows.ReloadLists(file);
        return BackupOutcome{result.converted, result.messages};
    });
    for (const DataFile file : {DataFile::Reminders, DataFile::Contacts, DataFile::Notes})
        m_backupLinks->SetReloader(file, [this, file] { m_windows.ReloadLists(file); });
}

bool ProgramShell::openData()
{
    const QString key = ReadDatabaseKey(m_settings);
    const OpeningOutcome outcome = OpenDataFiles(
        m_setup.home, key, ProgramDataTables(),
        [this](const QString& path, const QString& fileKey, DbConnection* preopened) {
            return m_reminders.OpenStore(path, fileKey, preopened);
        },
        m_notes, m_contacts, m_messages->MessageSink(), &m_dataOpening->preopening());
    if (outcome == OpeningOutcome::EndProgram)
        return false;
    if (m_reminders.isOpen())
        m_reminders.LoadReminders(m_dataOpening->preload());
    m_dataOpening.reset();
    if (const std::optional<PermissionFlags> flags = m_reminders.ReadPermissions())
        m_state.SetPermissions(*flags);
    return true;
}

void ProgramShell::checkLogonStart()
{
    const AutostartEntry entry(m_setup.autostartEntryPath, m_setup.programPath, m_setup.autostartArguments);
    m_autostartOn = entry.check() == AutostartEntry::CheckResult::On;
}

void ProgramShell::startTicks()
{
    m_countdown.setView(&m_windows.ShutdownCountdownView());
    m_reminderTimer.start();
    m_monitorTimer.start();
}

void ProgramShell::onReminderSecond(DateTime second, SecondTicker::Pass pass)
{
    if (pass == SecondTicker::Pass::First)
        m_reminderTick.run(second);
    else
        m_reminderTick.runAgain(second);
}

void ProgramShell::makeTray()
{
    // The hidden program window: never shown, it carries the tray menu so that the skin
    // paints the menu like every other.
    m_hiddenWindow = std::make_unique<SkinnedWindow>(*m_skin);
    m_hiddenWindow->setObjectName(QStringLiteral("vorbel"));
    m_hiddenWindow->setWindowTitle(QStringLiteral("vorbel"));
    m_hiddenWindow->resize(322, 257);
    m_menu = new TrayMenu(m_systemActions, m_hiddenWindow.get());
    // Only the menu's colours matter: no background or frame pictures to decode for a window
    // never shown.
    SkinEngine::PaintOptions coloursOnly;
    coloursOnly.frame = false;
    m_hiddenWindow->Skin().PaintWindow(m_hiddenWindow->Boxes(), m_hiddenWindow->DefaultPanelArea(), QByteArray(), 0,
                                       coloursOnly);

    connect(m_menu, &TrayMenu::todayWindowRequested, this, [this] { m_windows.OpenTodayWindow(); });
    connect(m_menu, &TrayMenu::clockRequested, this, [this] { m_windows.OpenDigitalClock(); });
    connect(m_menu, &TrayMenu::addReminderRequested, this, [this] { m_windows.AddReminder(); });
    connect(m_menu, &TrayMenu::stopMusicRequested, this, [this] { m_services.music.stop(); });
    connect(m_menu, &TrayMenu::helpRequested, this, [this] { m_windows.OpenHelp(); });
    connect(m_menu, &TrayMenu::aboutRequested, this, [this] { m_windows.OpenAbout(); });
    connect(m_menu, &TrayMenu::exitRequested, this, &ProgramShell::RequestExit, Qt::QueuedConnection);

    m_tray = new QSystemTrayIcon(m_setup.trayIcon, this);
    m_tray->setToolTip(QString::fromUtf16(TrayToolTip));
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            ShowMainWindow();
    });
}

void ProgramShell::SetTrayHidden(bool hidden)
{
    if (!m_tray)
        return;
    m_trayHidden = hidden;
    if (!hidden) {
        m_tray->setToolTip(QString::fromUtf16(TrayToolTip));
        m_tray->show();
        return;
    }
    m_tray->hide();
    if (m_setup.hotKey && !m_hotKey) {
        m_hotKey = std::make_unique<X11HotKey>();
        if (m_hotKey->registerKey())
            connect(m_hotKey.get(), &X11HotKey::pressed, this, &ProgramShell::ToggleTrayIcon);
        else
            reportEarly(QStringLiteral("Ctrl+F9 is taken by another program; the tray icon stays hidden."));
    }
}

void ProgramShell::onSettingChanged(const SettingKey& key)
{
    if (MonitorSettings::IsMonitorKey(key))
        m_monitorTick.setSettings(MonitorSettings::Read(m_settings));
    else if (key == SettingKeys::MusicOff)
        m_silentActions.setMusicOff(m_liveSettings.Switch(SettingKeys::MusicOff));
    else if (key == SettingKeys::TrayHidden)
        SetTrayHidden(m_liveSettings.Switch(SettingKeys::TrayHidden));
}

void ProgramShell::ToggleTrayIcon()
{
    if (!m_tray)
        return;
    if (m_trayHidden) {
        m_tray->setToolTip(QString::fromUtf16(TrayToolTip));
        m_tray->show();
        m_trayHidden = false;
    } else {
        m_tray->hide();
        m_trayHidden = true;
    }
}

bool ProgramShell::IsHotKeyRegistered() const
{
    return m_hotKey && m_hotKey->isRegistered();
}

bool ProgramShell::IsTicking() const
{
    return m_reminderTimer.isActive() && m_monitorTimer.isActive();
}

void ProgramShell::ShowMainWindow()
{
    if (!m_exiting)
        m_windows.ShowMainWindow();
}

void ProgramShell::RequestExit()
{
    if (m_exiting)
        return;
    if (!m_windows.IsMainWindowVisible())
        m_windows.ShowMainWindowCentred();
    if (m_windows.RunCloseCommand())
        return;
    // Until the main window brings its close command (with the password), the question alone.
    if (m_messages && m_messages->AskConfirm(QString::fromUtf16(ExitQuestion)))
        Exit();
}

void ProgramShell::Exit()
{
    if (m_exiting)
        return;
    m_exiting = true;
    m_reminderTimer.stop();
    m_monitorTimer.stop();
    if (m_hotKey)
        m_hotKey->unregisterKey();
    if (m_tray)
        m_tray->hide();

    // The connections: reminders, contacts, notes.
    m_reminders.CloseStore();
    m_contacts.close();
    m_notes.close();

    // The windows, in their order.
    m_countdown.setView(nullptr);
    m_windows.DestroyAll();

    m_exited = true;
    emit exited();
}

} // namespace tavrin
