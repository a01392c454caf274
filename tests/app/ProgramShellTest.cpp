// The running program on the offscreen platform: start-up in its order, tray, ticks, the
// program's own windows and the exit, with the default skin and stand-in platform services.
#include "app/AutostartEntry.h"
#include "app/ProgramDataTables.h"
#include "app/ProgramShell.h"
#include "app/StartupDataOpening.h"
#include "app/StartupSkinReading.h"
#include "app/ProgramWindows.h"
#include "app/TrayMenu.h"

#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/firing/CountdownView.h"
#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "reminders/engine/ReminderManager.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/DataFile.h"
#include "store/DataFileOpening.h"
#include "store/DatabaseKey.h"
#include "ui/AnimationBox.h"
#include "ui/SkinStartup.h"
#include "ui/TransparentLabel.h"
#include "ui/help/MessageWindow.h"
#include "ui/help/ProgramMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrin;

namespace {

// Remembers what the shell asked of its windows.
class RecordingWindows final : public ProgramWindows, public PopupHandOver, public ReminderListPanelHook
{
public:
    // The context is not kept, as nothing in this class calls back into the shell.
    void Attach(const ProgramContext&) override { calls << QStringLiteral("attach"); }
    void CreateMainWindow() override { calls << QStringLiteral("create"); }
    // Fixed at false, so the shell decides as it would for a hidden main window.
    bool IsMainWindowVisible() const override { return false; }
    void ShowMainWindow() override { calls << QStringLiteral("show"); }
    void ShowMainWindowCentred() override { calls << QStringLiteral("centred"); }
    bool RunCloseCommand() override { return false; }
    void OpenSplash() override { calls << QStringLiteral("splash"); }
    bool IsSplashMode() const override { return false; }
    void OpenAbout() override { calls << QStringLiteral("about"); }
    void OpenHelp() override { calls << QStringLiteral("help"); }
    void OpenMinimisedNotice() override { calls << QStringLiteral("notice"); }
    void OpenDigitalClock() override { calls << QStringLiteral("clock"); }
    void CloseDigitalClock() override { calls << QStringLiteral("close clock"); }
    // Derived from the record and not from a flag. The comparison is with whole entries, so "close
    // clock" alone does not count as an open clock.
    bool IsDigitalClockOpen() const override { return calls.contains(QStringLiteral("clock")); }
    void OpenTodayWindow() override { calls << QStringLiteral("today"); }
    void AddReminder() override { calls << QStringLiteral("add"); }
    void OpenReminderEditor(int32_t, bool) override { calls << QStringLiteral("editor"); }
    void ReloadLists(DataFile) override { calls << QStringLiteral("reload"); }
    // One object plays the windows, the pop-up and the list panel, so their calls land in a single
    // list in the order they were made.
    PopupHandOver& Popup() override { return *this; }
    ReminderListPanelHook& ListPanel() override { return *this; }
    CountdownView& ShutdownCountdownView() override { return countdownWindow; }
    void DestroyAll() override { calls << QStringLiteral("destroy all"); }

    // A real queue, returned by reference, so entries added by the engine stay in this object.
    PopupQueue& popupQueue() override { return queue; }
    bool isOpen() const override { return false; }
    void open() override { calls << QStringLiteral("popup"); }
    // This and the empty methods below record nothing, which keeps them out of the tests that
    // compare the whole list of calls.
    void ShowNewestReminder() override {}
    bool mainWindowExists() const override { return false; }
    void replaceListedReminder(const ReminderRecord&) override {}
    void redrawCurrentPage() override {}

    // A separate object is needed because the pop-up interface has an open() too; this way the
    // record tells "countdown" from "popup".
    struct RecordingCountdown final : CountdownView
    {
        explicit RecordingCountdown(QStringList& calls) : record(calls) {}
        void open() override { record << QStringLiteral("countdown"); }
        QStringList& record;
    };

    QStringList calls;
    PopupQueue queue;
    // Bound to the list above, so the countdown's entry keeps its place among the window calls.
    RecordingCountdown countdownWindow{calls};
};

// Answers the next message or confirmation window with one of its buttons.
void AnswerNextWindow(ProgramMessages* messages, const QString& button)
{
    // Must be arranged before the window opens. The connection serves a single window, so a test
    // that expects two windows calls this function twice.
    QObject::connect(
        messages, &ProgramMessages::opened, messages,
        [button](MessageWindow* window) {
            // The zero timer puts the press off until the event loop runs, after the opened signal
            // has been handled. With the window as context, the press is dropped if the window is
            // already gone.
            QTimer::singleShot(0, window, [window, button] {
                // The button is found by its element name, and press and release are raised on the
                // background box with its id, so no mouse position is needed.
                const int id = window->Element(button);
                window->BackgroundBox()->objectPressed(id, Qt::LeftButton);
                window->BackgroundBox()->objectReleased(id, Qt::LeftButton);
            });
        },
        Qt::SingleShotConnection);
}

} // namespace

// Each test makes its shell with start(setup()) in a fresh directory, while platform, clock and
// windows are members that live on and are reset in init(). Settings and reminders that the start
// has to find must be written with setSetting() and seed() before start() is called.
class ProgramShellTest : public QObject
{
    Q_OBJECT

private:
    // Replaced in init(), which deletes the directory of the test before. The shells are locals of
    // the tests and are gone by then.
    std::unique_ptr<QTemporaryDir> m_dir;
    StandInPlatform m_platform;
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 0, 0)};
    RecordingWindows m_windows;

    QString homeDir() const { return m_dir->filePath(QStringLiteral("home")); }
    QString entryPath() const { return m_dir->filePath(QStringLiteral("autostart/tavrin.desktop")); }
    static QString programPath() { return QStringLiteral("/opt/tavrin/bin/tavrin"); }

    // The default word "aa" makes it a logon start, which opens no splash; an empty list makes it
    // a manual start.
    ProgramShell::Setup setup(const QStringList& words = {QStringLiteral("aa")}) const
    {
        ProgramShell::Setup s;
        // The home directory is not created here, so unless a test seeds it the start finds none.
        s.home = ProgramHome(homeDir());
        s.words = words;
        s.skinPath = QStringLiteral(TAVRIN_DEFAULT_SKIN);
        s.runtimeDir = m_dir->filePath(QStringLiteral("runtime"));
        s.autostartEntryPath = entryPath();
        s.programPath = programPath();
        QPixmap icon(22, 22);
        icon.fill(Qt::blue);
        // Built from a filled pixmap, so the tray has an icon without any image file.
        s.trayIcon = QIcon(icon);
        // No hotkey is registered; the tests call ToggleTrayIcon() directly.
        s.hotKey = false;
        return s;
    }

    // Gives the shell back only when Start() ended as expected, otherwise null, so callers check
    // it with QVERIFY(shell). With Failed expected, a non-null result means that the start did
    // fail.
    std::unique_ptr<ProgramShell> start(const ProgramShell::Setup& s,
                                        ProgramShell::StartResult expected = ProgramShell::StartResult::Running)
    {
        auto shell = std::make_unique<ProgramShell>(s, m_platform.services(), m_clock, m_windows);
        const ProgramShell::StartResult result = shell->Start();
        // A failed QVERIFY(shell) would not tell which result came instead, so its number is
        // logged here.
        if (result != expected)
            qWarning("start gave %d", static_cast<int>(result));
        return result == expected ? std::move(shell) : nullptr;
    }

    // Writes straight to config.ini, so it has to run before the shell reads its settings.
    void setSetting(const char* section, const char* key, const char* value)
    {
        // The home does not exist yet in a fresh test directory, and the settings file needs it.
        QDir().mkpath(homeDir());
        SettingsFile(QDir(homeDir()).filePath(QStringLiteral("config.ini")))
            .WriteSetting(QLatin1String(section), QLatin1String(key), QString::fromUtf8(value));
    }

    // All five date and time fields get the same moment; a test then sets just the fields it is
    // about.
    static ReminderRecord dueAt(DateTime moment)
    {
        ReminderRecord reminder;
        reminder.ksdate = reminder.jsdate = reminder.kstime = reminder.jstime = reminder.txdate = moment;
        reminder.txbt = QStringLiteral("看新闻");
        return reminder;
    }

    // The reminder file, made before the start with the reminder in it.
    bool seed(ReminderRecord reminder, const QString& homeRoot = {})
    {
        // An empty root stands for the home that setup() uses.
        const ProgramHome home(homeRoot.isEmpty() ? homeDir() : homeRoot);
        if (!home.ensureExists())
            return false;
        // Manager and links are locals, so they are destroyed before a shell opens the same files.
        ReminderManager manager(m_clock);
        DbLink notes;
        DbLink contacts;
        // Adapts the manager to the callback that OpenDataFiles expects, passing on a connection
        // that may already have been opened.
        const auto open = [&manager](const QString& path, const QString& key, DbConnection* preopened) {
            return manager.OpenStore(path, key, preopened);
        };
        // The reminder is saved only if the opening ended in RunOn. Each further call on the same
        // home adds another reminder to the same file.
        return OpenDataFiles(home, DefaultDatabaseKey(), ProgramDataTables(), open, notes, contacts, {})
                   == OpeningOutcome::RunOn
            && manager.SaveReminder(reminder) == 1;
    }

    // Reads through the running shell's own settings file, so it shows what the shell has written.
    QString setting(ProgramShell& shell, const char* section, const char* key)
    {
        return shell.Settings().File().ReadSetting(QLatin1String(section), QLatin1String(key));
    }

private slots:
    // Calls and platform log are cleared because the tests compare whole lists; entries left by an
    // earlier test would break them.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock.set(DateTime::fromParts(2024, 3, 5, 9, 0, 0));
        m_windows.calls.clear();
        m_platform.log.clear();
    }

    void manualStartOpensTheSplashBeforeTheDataFiles()
    {
        auto shell = start(setup({}));
        QVERIFY(shell);
        QVERIFY(!shell->IsLogonStart());
        // The whole list is compared, so a main window created or shown during the start would
        // fail here as well.
        QCOMPARE(m_windows.calls, (QStringList{QStringLiteral("attach"), QStringLiteral("splash")}));
    }

    void logonStartShowsNoSplashAndStartsTheTicksAndTheTray()
    {
        auto shell = start(setup({QStringLiteral("aa")}));
        QVERIFY(shell);
        QVERIFY(shell->IsLogonStart());
        QVERIFY(shell->IsTicking());
        QVERIFY(shell->Tray()->isVisible());
        QCOMPARE(shell->Tray()->toolTip(), QStringLiteral("Tavrin(普及版)"));
        QVERIFY(!shell->IsTrayHidden());
        // Nothing opens by default, not even the hidden main window: it is made when first shown.
        QCOMPARE(m_windows.calls, (QStringList{QStringLiteral("attach")}));
        // A left click on the icon shows the main window; a double click adds nothing.
        shell->Tray()->activated(QSystemTrayIcon::Trigger);
        // A double click can arrive as a Trigger followed by a DoubleClick. Both are raised here,
        // and the window may be asked for only once.
        shell->Tray()->activated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(m_windows.calls.count(QStringLiteral("show")), 1);
    }

    void firstStartCreatesTheDataFilesAndWritesTheStartupDefaults()
    {
        auto shell = start(setup());
        QVERIFY(shell);
        // The home was empty before the start, so any file found now was created by it.
        for (const DataFile file : {DataFile::Reminders, DataFile::Contacts, DataFile::Notes})
            QVERIFY(QFile::exists(DataFilePath(ProgramHome(homeDir()), file)));
        QVERIFY(shell->Reminders().isOpen());
        // These values are expected in the settings file itself, under their section and key,
        // without any of them having been set beforehand.
        const struct {
            const char* section;
            const char* key;
            const char* value;
        } written[] = {
            {"vrbl", "bbh", "8.6"},    {"pf", "bjtp", "0"},       {"pf", "cstp", "1"},     {"gjsz", "txckzd", "1"},
            {"gjsz", "dzjcys", "3"},  {"gjsz", "gbrjmm", "0"},  {"gjsz", "lbztdx", "11"},
        };
        for (const auto& w : written)
            QCOMPARE(setting(*shell, w.section, w.key), QString::fromUtf8(w.value));
        QVERIFY(!shell->IsAutostartOn());
        QCOMPARE(shell->State().Permissions(), (PermissionFlags{0, 0, 0, 0, 0, 0}));
    }

    void aDifferentVersionStampIsRewritten()
    {
        // Written before the start: 8.5 goes in and the start has to leave 8.6.
        setSetting("vrbl", "bbh", "8.5");
        auto shell = start(setup());
        QVERIFY(shell);
        QCOMPARE(setting(*shell, "vrbl", "bbh"), QStringLiteral("8.6"));
    }

    void hiddenTrayIconComesAndGoesWithTheHotKey()
    {
        // Hides the icon from the start on; the first toggle then has to show it and the second to
        // hide it again.
        setSetting("gjsz", "yctb", "1");
        auto shell = start(setup());
        QVERIFY(shell);
        QVERIFY(shell->IsTrayHidden());
        QVERIFY(!shell->Tray()->isVisible());
        shell->ToggleTrayIcon();
        QVERIFY(!shell->IsTrayHidden());
        QVERIFY(shell->Tray()->isVisible());
        // The icon becomes visible for the first time here, so its tooltip is checked as well.
        QCOMPARE(shell->Tray()->toolTip(), QStringLiteral("Tavrin(普及版)"));
        shell->ToggleTrayIcon();
        QVERIFY(shell->IsTrayHidden());
        QVERIFY(!shell->Tray()->isVisible());
        // The hotkey does not rewrite the setting.
        QCOMPARE(setting(*shell, "gjsz", "yctb"), QStringLiteral("1"));
    }

    void logonEntryIsKeptWhenItStartsThisProgramAndRemovedOtherwise()
    {
        // Names the same program path as setup(), which is what makes the entry count as this
        // program's own.
        const AutostartEntry ours(entryPath(), programPath(), {});
        QVERIFY(ours.write());
        {
            // The inner block ends this shell before the second start uses the same home.
            auto shell = start(setup());
            QVERIFY(shell);
            QVERIFY(shell->IsAutostartOn());
            QVERIFY(QFile::exists(entryPath()));
        }
        // Overwrites the same entry file with another program path. The start removes such an
        // entry and does not correct it.
        const AutostartEntry moved(entryPath(), QStringLiteral("/old/place/tavrin"), {});
        QVERIFY(moved.write());
        auto shell = start(setup());
        QVERIFY(shell);
        QVERIFY(!shell->IsAutostartOn());
        QVERIFY(!QFile::exists(entryPath()));
    }

    void startupOpensTheClockAndTodaysWindowWhenConfigured()
    {
        setSetting("szck", "szckxs", "1");
        setSetting("gjsz", "kjxstx", "1");
        auto shell = start(setup());
        QVERIFY(shell);
        // The order is part of the check: today's window comes before the clock, although the
        // settings were written the other way round.
        QCOMPARE(m_windows.calls, (QStringList{QStringLiteral("attach"), QStringLiteral("today"),
                                               QStringLiteral("clock")}));
    }

    void trayMenuHoldsItsItemsInOrder()
    {
        auto shell = start(setup());
        QVERIFY(shell);
        QStringList items;
        // Separators are written as "-", so the comparison covers the grouping as well as the
        // items.
        for (const QAction* action : shell->Menu()->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, (QStringList{QStringLiteral("显示今日提醒窗口"), QStringLiteral("-"), QStringLiteral("显示数字时钟"),
                                     QStringLiteral("-"), QStringLiteral("关机操作"), QStringLiteral("-"),
                                     QStringLiteral("提醒操作"), QStringLiteral("-"), QStringLiteral("帮助"),
                                     QStringLiteral("-"), QStringLiteral("关于"), QStringLiteral("-"),
                                     QStringLiteral("退出")}));
        // Only for items that hold a submenu, as menu() is used without a check. A separator
        // inside one would show up as an empty text.
        const auto texts = [](const QAction* menuItem) {
            QStringList out;
            for (const QAction* action : menuItem->menu()->actions())
                out << action->text();
            return out;
        };
        QCOMPARE(texts(shell->Menu()->Item(QStringLiteral("关机操作"))),
                 (QStringList{QStringLiteral("关机"), QStringLiteral("重启"), QStringLiteral("注销"),
                              QStringLiteral("关机(强制执行)"), QStringLiteral("重启(强制执行)"),
                              QStringLiteral("注销(强制执行)")}));
        QCOMPARE(texts(shell->Menu()->Item(QStringLiteral("提醒操作"))),
                 (QStringList{QStringLiteral("添加定时提醒"), QStringLiteral("停止音乐播放")}));
        QCOMPARE(texts(shell->Menu()->Item(QStringLiteral("帮助"))), QStringList{QStringLiteral("帮助说明")});

        // Items are found by their visible text, including those inside submenus. The order
        // differs from the menu's, so the record must follow the triggers.
        for (const char* item : {"显示数字时钟", "帮助说明", "添加定时提醒", "显示今日提醒窗口", "关于"})
            shell->Menu()->Item(QString::fromUtf8(item))->trigger();
        // The first entry is the "attach" from the start, so it is skipped.
        QCOMPARE(m_windows.calls.mid(1), (QStringList{QStringLiteral("clock"), QStringLiteral("help"),
                                                      QStringLiteral("add"), QStringLiteral("today"),
                                                      QStringLiteral("about")}));
        // This item goes to the platform's music service and not to a window, so it is looked for
        // in the platform's log.
        shell->Menu()->Item(QStringLiteral("停止音乐播放"))->trigger();
        QVERIFY(m_platform.calls().contains(QStringLiteral("music stop")));
    }

    void settingsChangedWhileRunningReachTheirListeners()
    {
        auto shell = start(setup());
        QVERIFY(shell);
        QCOMPARE(shell->Monitor(), MonitorSettings{});

        LiveSettings& settings = shell->Settings();
        // The writes go through the live settings, and the shell must take them over without a
        // restart or an explicit reload.
        settings.WriteSwitch(SettingKeys::TimedShutdown, true);
        settings.WriteNumber(SettingKeys::TimedShutdownMinutes, 45);
        settings.WriteSwitch(SettingKeys::IdleAction, true);
        settings.WriteNumber(SettingKeys::IdleMinutes, 10);
        settings.WriteNumber(SettingKeys::IdleActionKind, 7);
        MonitorSettings expected;
        expected.timedShutdown = true;
        expected.timedShutdownMinutes = 45;
        expected.idleAction = true;
        expected.idleMinutes = 10;
        // Not the 7 written above: a kind outside the range reaches the monitor settings as 4.
        expected.idleActionKind = 4;
        QCOMPARE(shell->Monitor(), expected);

        settings.WriteSwitch(SettingKeys::MusicOff, true);
        QVERIFY(shell->IsMusicOff());
        // Unlike the hotkey, this changes the setting itself, and the icon has to follow it in
        // both directions.
        settings.WriteSwitch(SettingKeys::TrayHidden, true);
        QVERIFY(shell->IsTrayHidden());
        QVERIFY(!shell->Tray()->isVisible());
        settings.WriteSwitch(SettingKeys::TrayHidden, false);
        QVERIFY(shell->Tray()->isVisible());

        settings.WriteNumber(SettingKeys::ListStyle, 1);
        QCOMPARE(shell->State().ListStyle(), ProgramState::MultiLineStyle);
    }

    void exitAsksFirstAndThenClosesTheDataFilesAndWindows()
    {
        setSetting("szck", "szckxs", "1");
        auto shell = start(setup());
        QVERIFY(shell);
        // Set up before the first request, so that an exit signalled after the cancel button would
        // be counted.
        QSignalSpy exited(shell.get(), &ProgramShell::exited);

        // The answer is arranged first, because the request is expected to be settled by the time
        // RequestExit() returns: the checks follow it directly.
        AnswerNextWindow(shell->Messages(), QStringLiteral("取消按钮"));
        shell->RequestExit();
        QCOMPARE(exited.count(), 0);
        QVERIFY(shell->Reminders().isOpen());

        // The first arrangement was used up by the cancelled request, so the second window needs
        // its own.
        AnswerNextWindow(shell->Messages(), QStringLiteral("确定按钮"));
        shell->RequestExit();
        QCOMPARE(exited.count(), 1);
        QVERIFY(shell->HasExited());
        QVERIFY(!shell->Reminders().isOpen());
        QVERIFY(!shell->IsTicking());
        QVERIFY(!shell->Tray()->isVisible());
        // The filter matches part of an entry, so this proves a single DestroyAll() over both
        // requests.
        QCOMPARE(m_windows.calls.filter(QStringLiteral("destroy")), QStringList{QStringLiteral("destroy all")});
    }

    // The data files may start opening before the shell is made; the start takes that opening
    // only for its own home.
    void anEarlyOpeningIsTakenOnlyForTheShellsOwnHome()
    {
        // Two seconds ahead of the clock, so the reminder is not yet due when the shell starts.
        const DateTime at = DateTime::fromParts(2024, 3, 5, 9, 0, 2);
        QVERIFY(seed(dueAt(at)));
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        // The other home gets two reminders and the shell's own home one, so the cache size tells
        // which files were opened.
        QVERIFY(seed(dueAt(at), elsewhere) && seed(dueAt(at), elsewhere));

        ProgramShell::Setup own = setup();
        own.dataOpening = std::make_shared<StartupDataOpening>(own.home, DefaultDatabaseKey(), m_clock);
        const std::shared_ptr<StartupDataOpening> early = own.dataOpening;
        {
            auto shell = start(own);
            QVERIFY(shell);
            QCOMPARE(shell->Reminders().cache().size(), 1);
        }
        QCOMPARE(early->preopening().take(DataFile::Reminders), nullptr); // taken by the start

        ProgramShell::Setup other = setup();
        // Only the opening points to the other home; the setup keeps its own. A cache of 1 shows
        // that the opening was passed over, where 2 would mean it was used.
        other.dataOpening = std::make_shared<StartupDataOpening>(ProgramHome(elsewhere), DefaultDatabaseKey(), m_clock);
        auto shell = start(other);
        QVERIFY(shell);
        QCOMPARE(shell->Reminders().cache().size(), 1);
    }

    // The skin file may start being read before the shell is made; the skin step takes that
    // reading only for its own file and key.
    void anEarlySkinReadingIsTakenOnlyForTheSameFile()
    {
        // The copy has the same content under another path, so the content cannot be what decides
        // whether a reading is taken.
        const QString copy = m_dir->filePath(QStringLiteral("copy.qskn"));
        QVERIFY(QFile::copy(QStringLiteral(TAVRIN_DEFAULT_SKIN), copy));
        ProgramShell::Setup other = setup();
        // Both readings use the key from the shell's own settings, which leaves the path as the
        // sole difference between the two cases.
        const QByteArray key = SkinStartup::Key(SettingsFile(other.home.configPath()));
        other.skinReading = std::make_shared<StartupSkinReading>(copy, key);
        const std::shared_ptr<StartupSkinReading> elsewhere = other.skinReading;
        {
            auto shell = start(other);
            QVERIFY(shell);
        }
        // Take() still gives a value, so the first start read its skin from its own path.
        QVERIFY(elsewhere->Take().has_value()); // left alone

        ProgramShell::Setup own = setup();
        own.skinReading = std::make_shared<StartupSkinReading>(own.skinPath, key);
        const std::shared_ptr<StartupSkinReading> early = own.skinReading;
        auto shell = start(own);
        QVERIFY(shell);
        QVERIFY(!early->Take().has_value()); // taken by the start
    }

    void aSilentReminderOpensItsWebPageAtItsSecond()
    {
        ReminderRecord reminder = dueAt(DateTime::fromParts(2024, 3, 5, 9, 0, 2));
        reminder.txwy = QStringLiteral("news.example.com");
        reminder.txdz = 1;
        QVERIFY(seed(reminder));
        auto shell = start(setup());
        QVERIFY(shell);
        // One second too early: the ticker gets time to run, and the page must not be opened yet.
        m_clock.set(DateTime::fromParts(2024, 3, 5, 9, 0, 1));
        QTest::qWait(50);
        QVERIFY(!m_platform.calls().contains(QStringLiteral("web http://news.example.com")));
        m_clock.set(DateTime::fromParts(2024, 3, 5, 9, 0, 2));
        // The clock is manual but the ticker needs the real event loop, so the check is repeated
        // for up to three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_platform.calls().contains(QStringLiteral("web http://news.example.com")), 3000);
        QVERIFY(!m_windows.calls.contains(QStringLiteral("popup")));
        // Exactly one call, so the reminder's second was not acted on twice.
        QCOMPARE(m_platform.calls().filter(QStringLiteral("web ")).size(), 1);
    }

    void aShutdownReminderOpensTheCountdownWhoseClosingCancels()
    {
        ReminderRecord reminder = dueAt(DateTime::fromParts(2024, 3, 5, 9, 0, 1));
        reminder.txrw = ReminderTask::ShutDown;
        // Becomes the length of the countdown: 30 here is the 30 in secondsLeft() below. The next
        // field sets its force flag in the same way.
        reminder.gjys = 30;
        reminder.qzzx = 1;
        QVERIFY(seed(reminder));
        auto shell = start(setup());
        QVERIFY(shell);
        m_clock.set(DateTime::fromParts(2024, 3, 5, 9, 0, 1));
        QTRY_VERIFY_WITH_TIMEOUT(m_windows.calls.contains(QStringLiteral("countdown")), 3000);
        QVERIFY(shell->Countdown().isCounting());
        QCOMPARE(shell->Countdown().secondsLeft(), 30);
        QVERIFY(shell->Countdown().forceFlag());
        // Reports the window as closed, which has to end the count and not merely hide it.
        shell->Countdown().windowClosed();
        QVERIFY(!shell->Countdown().isCounting());
        QVERIFY(!shell->Countdown().isWindowOpen());
        // No power call may be in the platform's log, neither from the reminder itself nor from
        // the cancelled countdown.
        QVERIFY(m_platform.calls().filter(QStringLiteral("power")).isEmpty());
    }

    void anUnreadableSkinEndsTheStart()
    {
        ProgramShell::Setup s = setup();
        // No file is ever made at this path, so reading the skin must fail.
        s.skinPath = m_dir->filePath(QStringLiteral("no-skin.qskn"));
        // The failure is reported in a plain message box, in Chinese throughout; answer it.
        QStringList seen;
        // The message box blocks inside start(), so it can be answered only by a timer that runs
        // in the box's own event loop.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            // The cast gives null while no modal window is open or when it is of another type; the
            // timer then simply tries again.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the box is read, so its texts are collected only once.
            poll.stop();
            seen << box->windowTitle() << box->text();
            for (const QAbstractButton* button : box->buttons())
                seen << button->text();
            box->close();
        });
        poll.start(20);
        // Failed is the expected result here, so start() hands back a shell and the check passes.
        QVERIFY(start(s, ProgramShell::StartResult::Failed));
        // Title, text and button in the order they were collected; a second button would make the
        // list longer and fail the comparison.
        QCOMPARE(seen, (QStringList{QStringLiteral("提示："), QStringLiteral("读取皮肤文件失败!"), QStringLiteral("确定")}));
    }
};

QTEST_MAIN(ProgramShellTest)
#include "ProgramShellTest.moc"
