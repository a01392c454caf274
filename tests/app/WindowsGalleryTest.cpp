// Writes screenshots of the program's own windows with the default skin for review
// (screenshots/*.png in the build folder; "@2x" when run at a device pixel ratio of 2).
#include "WindowRig.h"

#include "app/DesktopWindows.h"
#include "app/SplashWindow.h"
#include "settings/windows/SettingsPanelLinks.h"
#include "app/TrayMenu.h"
#include "mainwindow/skinpanel/SkinPanel.h"

#include "backup/windows/BackupPanelLinks.h"
#include "backup/windows/BackupPasswordWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/engine/firing/SystemActions.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/windows/CountdownWindow.h"
#include "reminders/windows/ReminderEditor.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "ui/SkinSession.h"
#include "ui/SkinnedWindow.h"
#include "ui/clock/DigitalClock.h"
#include "ui/ProgramIconEngine.h"
#include "ui/help/ConfirmWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/MessageWindow.h"
#include "ui/help/MinimisedNotice.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"

#include "settings/SettingsFile.h"
#include "base/Clock.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// The settings panel's links: nothing written, a fixed up-time.
class LookOnlySettingsLinks final : public SettingsPanelLinks
{
public:
    bool WritePermission(DataFile, Permission, int) override { return false; }
    std::optional<std::array<int, 6>> ReadPermissions() override { return std::nullopt; }
    bool IsLogonStartOn() const override { return true; }
    bool TurnLogonStartOn() override { return true; }
    void TurnLogonStartOff() override {}
    // 7509000 ms is 7509 s, or 2 h 5 min 9 s; a constant keeps the picture the same from run to
    // run.
    int64_t UpTimeMilliseconds() const override { return 7509000; }
};

// The backup panel's work, never reached while it is only looked at.
class NoBackupWork final : public BackupPanelLinks
{
public:
    BackupOutcome BackUp(DataFile, const QString&) override { return {}; }
    RestoreOperation::Check CheckRestore(DataFile, const QString&) override
    {
        // Refused with an empty second member means no restore could go ahead from this answer.
        return {RestoreOperation::Readiness::Refused, {}};
    }
    bool BackupPasswordMatches(const QString&, QStringView) override { return false; }
    BackupOutcome Restore(DataFile, const QString&) override { return {}; }
    BackupOutcome ConvertOldVersion(DataFile, const QString&) override { return {}; }
    BackupOutcome Compact(DataFile) override { return {}; }
};

} // namespace

// Each slot builds its windows in a known state and hands them to save(), mostly with a fixed
// clock where the time matters. The slots share just the session, the output folder and the
// suffix, which initTestCase() sets up, so a slot can be run alone or moved without affecting the
// others.
class WindowsGalleryTest : public QObject
{
    Q_OBJECT

private:
    QDir m_out;
    // Goes between the picture's name and ".png", so runs at different pixel ratios can keep their
    // pictures side by side.
    QString m_suffix;
    // A pointer because the session can be built only after the skin file has been read; the
    // windows are given a reference to it, so it has to outlive them.
    std::unique_ptr<SkinSession> m_session;
    QTemporaryDir m_home;

    // Shows the window, waits until it is on screen and writes its picture. A failed QVERIFY
    // returns from this helper alone: the failure is recorded, but the calling slot carries on
    // with its next step. A name used twice overwrites the earlier picture.
    void save(QWidget& window, const QString& name)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // grab() renders at the window's device pixel ratio, so at ratio 2 the image has twice the
        // pixels in each direction.
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(m_out.filePath(name + m_suffix + QStringLiteral(".png"))));
    }

private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so they may
    // dereference m_session without checking it.
    void initTestCase()
    {
        std::optional<SkinStore> store = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN),
                                                        SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)),
                                                        QString::fromLatin1(SkinFile::ProductText));
        // Returning here on an unreadable skin keeps the dereference below from touching an empty
        // optional.
        QVERIFY(store);
        // The background has to be taken before the next line, which moves the store into the
        // session.
        const QByteArray background = SkinChoice::Background(*store, {}, 1);
        m_session = std::make_unique<SkinSession>(std::move(*store), QString(), background, 0);
        // mkpath also succeeds when the folder is already there, so repeated runs are fine.
        QVERIFY(QDir().mkpath(QStringLiteral(TAVRIN_SCREENSHOT_DIR)));
        m_out = QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR));
        // Any ratio above 1 gets the suffix, so 1.5 would too.
        m_suffix = qApp->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
        QApplication::setWindowIcon(ProgramIconEngine::Icon());
    }

    void splashAndAbout()
    {
        // One window serves both pictures; the second opening replaces the state left by the
        // first.
        SplashWindow splash(*m_session);
        splash.OpenSplash();
        save(splash, QStringLiteral("splash"));
        splash.OpenAbout();
        save(splash, QStringLiteral("about"));
    }

    void helpWindow()
    {
        HelpWindow help(*m_session);
        const struct {
            HelpWindow::Topic topic;
            const char* name;
        } topics[] = {
            {HelpWindow::Topic::Welcome, "help-welcome"},       {HelpWindow::Topic::Licence, "help-licence"},
            {HelpWindow::Topic::Guide, "help-guide-1"},         {HelpWindow::Topic::Guide2, "help-guide-2"},
            {HelpWindow::Topic::UpdateNotes, "help-update-notes"},
        };
        // The window stays open between rounds, so from the second topic on only its content
        // changes before the next grab.
        for (const auto& t : topics) {
            help.ShowTopic(t.topic);
            save(help, QString::fromLatin1(t.name));
        }
    }

    void messageAndConfirmation()
    {
        MessageWindow message(*m_session);
        // The date in the text is a literal, so the picture does not depend on the day of the run.
        message.Open(QStringLiteral("提醒已保存。下次提醒时间：2024-03-05 09:30:00。到时 Tavrin 会弹出提醒窗口，"
                                    "并打开您设置的网页。"),
                     {});
        save(message, QStringLiteral("message-window"));
        ConfirmWindow confirm(*m_session);
        confirm.Open(QStringLiteral("是否真的要关闭退出？"), QStringLiteral("退出："),
                     QStringLiteral("退出后不再提醒！"));
        save(confirm, QStringLiteral("confirmation-window"));
    }

    void minimisedNotice()
    {
        // A set time, 09:05:07, in place of the real one keeps the picture repeatable. The clock
        // is declared before the rig and so outlives it.
        ManualClock clock(DateTime::fromParts(2024, 3, 5, 9, 5, 7));
        uitest::WindowRig rig(*m_session, clock);
        MinimisedNotice notice(rig.services);
        save(notice, QStringLiteral("minimised-notice"));
    }

    void digitalClock()
    {
        ManualClock clock(DateTime::fromParts(2024, 3, 5, 9, 5, 7));
        uitest::WindowRig rig(*m_session, clock);
        DigitalClock window(rig.services);
        save(window, QStringLiteral("digital-clock"));
    }

    void skinPanel()
    {
        ManualClock clock(DateTime::fromParts(2024, 3, 5, 9, 5, 7));
        uitest::WindowRig rig(*m_session, clock);
        // A bare main window: the panel takes its background from the one it sits in.
        SkinnedWindow main(*m_session);
        main.resize(1100, 728);
        // The painted area starts at y = 116 and is 588 high, ending at 704; in a window 728 high
        // this leaves 116 above and 24 below.
        main.PaintSkin(QRect(0, 116, 1100, 588));
        // The main window owns the panel and deletes it. Being declared after the rig, it goes
        // first, while the services the panel was given still exist.
        auto* panel = new SkinPanel(&main, rig.services);
        panel->show();
        save(main, QStringLiteral("skin-panel"));
    }

    void countdownAndTrayMenu()
    {
        StandInPlatform platform;
        SystemActions actions(platform.power, platform.session, platform.monitor);
        ShutdownCountdown countdown(actions);
        CountdownWindow window(*m_session, countdown);
        QVERIFY(countdown.start(CountdownAction::ShutDown, 30, true));
        // Called by hand after the start, so the window is brought up to date without waiting for
        // a timer.
        window.tick();
        save(window, QStringLiteral("countdown-window"));
        // Tells the countdown its window is finished with before the tray menu, which uses the
        // same actions, is opened.
        countdown.windowClosed();

        // Serves as the menu's parent and is itself not shown.
        SkinnedWindow hidden(*m_session);
        auto* menu = new TrayMenu(actions, &hidden);
        hidden.PaintSkin();
        // popup() returns at once, where exec() would block the slot until the menu closed. As the
        // menu is opened this way, its picture is taken here and not through save().
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QVERIFY(menu->grab().toImage().save(m_out.filePath(QStringLiteral("tray-menu") + m_suffix + QStringLiteral(".png"))));
        menu->hide();
    }

    // The reminder editor in each mode panel, and with the shutdown task.
    void reminderEditor()
    {
        ManualClock clock(DateTime::fromParts(2024, 3, 14, 10, 20, 30));
        uitest::WindowRig rig(*m_session, clock);
        ReminderManager reminders(clock);
        // The store lives in the rig's own folder, so the user's reminders are not involved.
        const QString path = rig.dir.filePath(QStringLiteral("tx6.dat"));
        // The file must exist before it is opened, and both calls have to be given the same second
        // argument.
        QCOMPARE(CreateDataFile(path, QStringLiteral("gallery"), ReminderTable::Layout), 1);
        QCOMPARE(reminders.OpenStore(path, QStringLiteral("gallery")), 1);
        ReminderEditor editor(rig.services, reminders);
        QVERIFY(editor.OpenReminder());
        // The position in this list becomes the number in the file name: the first entry gives
        // mode0 and the last mode7. Inserting an entry renumbers the pictures after it.
        const QStringList modes{QStringLiteral("一次"), QStringLiteral("每周"), QStringLiteral("每月"),
                                QStringLiteral("每年"), QStringLiteral("循环"), QStringLiteral("农历(一次)"),
                                QStringLiteral("农历(每月)"), QStringLiteral("农历(每年)")};
        for (int i = 0; i < modes.size(); ++i) {
            // The same editor is used throughout, so each choice is applied on top of what the
            // previous one left.
            editor.Run([&](ReminderEditing& e) { e.ChooseMode(modes[i]); });
            save(editor, QStringLiteral("reminder-editor-mode%1").arg(i));
        }
        // The daily mode is not in the list above and appears in this picture alone. The three
        // choices are made in one Run, the mode first, starting from the last lunar mode.
        editor.Run([](ReminderEditing& e) {
            e.ChooseMode(QStringLiteral("每天"));
            e.ChooseTask(QStringLiteral("关机"));
            e.ChooseDateLabel(QStringLiteral("开始日期"));
        });
        save(editor, QStringLiteral("reminder-editor-shutdown-range"));
    }

    void backupPanelAndPasswordWindow()
    {
        ManualClock clock(DateTime::fromParts(2024, 3, 5, 9, 5, 7));
        uitest::WindowRig rig(*m_session, clock);
        StandInPlatform platform;
        SystemActions actions(platform.power, platform.session, platform.monitor);
        ShutdownCountdown countdown(actions);
        ReminderManager reminders(clock);
        DbLink contacts;
        DbLink notes;
        NoBackupWork work;
        SilentActions silent(platform.music, platform.launcher);
        DesktopWindows windows;
        // The fields are positional: the eighth holds the settings panel's links, null here
        // because that panel is not opened, and the ninth the backup work.
        windows.Attach(ProgramContext{rig.services, reminders, contacts, notes, countdown, silent, {}, nullptr, &work});
        windows.CreateMainWindow();
        // ShowPanel below goes through this pointer, so it is checked first.
        QVERIFY(windows.Main());
        windows.Main()->ShowPanel(QStringLiteral("备份数据"));
        save(*windows.Main(), QStringLiteral("backup-panel"));
        // Ends the main window while the objects handed over in Attach are still alive.
        windows.DestroyAll();

        // The check refuses whatever it is given; the window is only pictured, with no password
        // entered.
        BackupPasswordWindow password(*m_session, rig.messages, [](QStringView) { return false; });
        save(password, QStringLiteral("backup-password-window"));
    }

    // The month calendar on a day with a festival nearby, and the settings panel.
    void calendarAndSettingsPanels()
    {
        ManualClock clock(DateTime::fromParts(2009, 8, 11, 9, 5, 7));
        uitest::WindowRig rig(*m_session, clock);
        StandInPlatform platform;
        SystemActions actions(platform.power, platform.session, platform.monitor);
        ShutdownCountdown countdown(actions);
        ReminderManager reminders(clock);
        DbLink contacts;
        DbLink notes;
        SilentActions silent(platform.music, platform.launcher);
        LookOnlySettingsLinks settingsLinks;
        DesktopWindows windows;
        // Here the settings links are supplied and the trailing backup field is left out, the
        // reverse of the backup slot.
        windows.Attach(ProgramContext{rig.services, reminders, contacts, notes, countdown, silent, {}, &settingsLinks});
        windows.CreateMainWindow();
        QVERIFY(windows.Main());
        windows.Main()->ShowPanel(QStringLiteral("月历窗口"));
        save(*windows.Main(), QStringLiteral("calendar-panel"));
        // The title selects the panel, so the same main window moves from the calendar to the
        // settings without being rebuilt.
        windows.Main()->ShowPanel(QStringLiteral("高级设置"));
        save(*windows.Main(), QStringLiteral("settings-panel"));
        windows.DestroyAll();
    }
};

// Supplies main() with a QApplication, which the windows and the pixel ratio query in
// initTestCase() need. The include after it brings in the moc output that a Q_OBJECT class defined
// in a .cpp file requires.
QTEST_MAIN(WindowsGalleryTest)
#include "WindowsGalleryTest.moc"
