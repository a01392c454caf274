// The main window as the window owner makes it, with every panel registered: navigation
// with its password rules, the password panels, the menu and the close command.
#include "DefaultSkinSession.h"
#include "WindowRig.h"

#include "access/PasswordDigest.h"
#include "access/windows/PasswordBox.h"
#include "access/windows/PasswordManagementPanel.h"
#include "access/windows/PasswordPanel.h"
#include "app/DesktopWindows.h"
#include "app/ProgramDataTables.h"
#include "base/Clock.h"
#include "calendar/windows/DatePicker.h"
#include "contacts/ContactTableColumns.h"
#include "mainwindow/ActiveMarker.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MainWindow.h"
#include "notes/NoteTableColumns.h"
#include "notes/windows/NoteEditor.h"
#include "notes/windows/NotesPanel.h"
#include "ui/DrawingBoard.h"
#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/engine/firing/SystemActions.h"
#include "settings/SettingKeys.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "store/UserTable.h"
#include "ui/PanelArea.h"
#include "ui/PictureButton.h"
#include "ui/help/MessageWindow.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;

namespace {

// Counts the times a panel is shown.
class ShowCounter final : public QObject
{
public:
    int shows = 0;

protected:
    // Returns false so that the watched panel still gets the event; the filter only counts.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

const QString Key = QStringLiteral("k");

} // namespace

// Drives the real main window by clicks and key presses against fresh encrypted data files.
// Program messages are recorded and answered by a handler set up in init, so no test waits for a
// user. Login state is reached through the rig's program state, which tests may set directly to
// begin from a chosen situation. Ending the program is replaced by counting.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> m_skin;
    // The date matters: the calendar test expects the picker to open in this month.
    ManualClock m_clock{ DateTime::fromParts(2024, 3, 5, 9, 0, 0) };
    StandInPlatform m_platform;
    SystemActions m_actions{ m_platform.power, m_platform.session, m_platform.monitor };
    ShutdownCountdown m_countdown{ m_actions };
    SilentActions m_silentActions{ m_platform.music, m_platform.launcher };
    std::unique_ptr<QTemporaryDir> m_dir;
    // Held by pointer because each test needs a new manager on its own data file.
    std::unique_ptr<ReminderManager> m_reminders;
    DbLink m_contacts;
    DbLink m_notes;
    std::unique_ptr<uitest::WindowRig> m_rig;
    std::unique_ptr<DesktopWindows> m_windows;
    // Raised by the callback that would otherwise end the program.
    int m_exits = 0;
    // Every message shown, answered at once (questions with yes when m_answerYes).
    QStringList m_messages;
    bool m_answerYes = false;

    // Usable only once init has made the main window, since the pointer is not checked.
    MainWindow& main() { return *m_windows->Main(); }
    // A reference to the live state, so assigning to its members changes what the window sees.
    LoginState& login() { return m_rig->state.Login(); }

    void openFiles()
    {
        // Replacing the folder deletes the earlier test's one, whose files cleanup has closed by
        // then.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        const QString reminders = m_dir->filePath(QStringLiteral("tx6.dat"));
        const QString contacts = m_dir->filePath(QStringLiteral("txl6.dat"));
        const QString notes = m_dir->filePath(QStringLiteral("jsb6.dat"));
        QCOMPARE(CreateDataFile(reminders, Key, ReminderTable::Layout), 1);
        QCOMPARE(CreateDataFile(contacts, Key, ContactTable::Layout), 1);
        QCOMPARE(CreateDataFile(notes, Key, NoteTable::Layout), 1);
        m_reminders = std::make_unique<ReminderManager>(m_clock);
        // The manager opens the reminder file itself, while the contacts and notes are opened
        // below through links of the fixture.
        QCOMPARE(m_reminders->OpenStore(reminders, Key), 1);
        for (auto [link, path] : { std::pair{ &m_contacts, contacts }, std::pair{ &m_notes, notes } }) {
            QCOMPARE(link->connection.open(path, Key), 1);
            QCOMPARE(link->recordset.attach(link->connection), 1);
        }
    }

    void click(const QString& button)
    {
        PictureButton* target = main().Button(button);
        // A failed check here returns from click only; the test function goes on, though it is
        // marked as failed.
        QVERIFY2(target, qPrintable(button));
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // Asking for the panel makes it if it has not been shown yet, so this also works before the
    // first prompt.
    PasswordPanel& passwordPanel() { return *qobject_cast<PasswordPanel*>(main().Panel(QStringLiteral("密码验证"))); }

    // Types as a user would and sends the password with Return, so the box's own key handling is
    // part of the test.
    void typePassword(const QString& password)
    {
        QLineEdit* box = passwordPanel().Box()->Edit();
        QTest::keyClicks(box, password);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    void init()
    {
        // Files, then rig, then owner: the context given to Attach refers to the reminder manager,
        // both links and the rig's services, so these must exist first.
        openFiles();
        m_rig = std::make_unique<uitest::WindowRig>(*m_skin, m_clock);
        m_rig->settings.Write(SettingKeys::NoMinimiseNotice, QStringLiteral("1"));
        m_messages.clear();
        m_answerYes = false;
        // The connection ends with the rig, which is new for each test, so handlers do not add up
        // from one test to the next.
        connect(&m_rig->messages, &ProgramMessages::opened, this, [this](MessageWindow* window) {
            m_messages.append(window->Text());
            // The zero timer leaves the answer to the event loop, after the opened signal has
            // returned to its sender. With the window as its context, the call is dropped if the
            // window is gone by then.
            QTimer::singleShot(0, window, [this, window] {
                // A cancel button marks a question. It gets the OK button when the test wants a
                // yes; in other cases, and for plain notices, the close button is used.
                const int id = window->Element(m_answerYes && window->Element(QStringLiteral("取消按钮"))
                        ? QStringLiteral("确定按钮")
                        : QStringLiteral("关闭按钮"));
                // Press and release are both sent, as in a real click on that picture.
                emit window->BackgroundBox()->objectPressed(id, Qt::LeftButton);
                emit window->BackgroundBox()->objectReleased(id, Qt::LeftButton);
            });
        });
        m_exits = 0;
        m_windows = std::make_unique<DesktopWindows>();
        m_windows->Attach(
            ProgramContext{ m_rig->services, *m_reminders, m_contacts, m_notes, m_countdown, m_silentActions,
                            [this] { ++m_exits; } });
        m_windows->CreateMainWindow();
        QVERIFY(m_windows->Main());
        main().show();
    }

    void cleanup()
    {
        // The view is detached before the windows go, because the countdown is shared by the tests
        // of this class.
        m_countdown.setView(nullptr);
        // The windows use the rig, the links and the manager, so they are destroyed ahead of them.
        m_windows.reset();
        m_rig.reset();
        // The links are members used again by the next test, so they are closed here and opened on
        // new files in openFiles.
        m_contacts.close();
        m_notes.close();
        m_reminders.reset();
    }

    void startsOnTheReminderListWithItsTitleAndLabels()
    {
        QCOMPARE(main().size(), QSize(1100, 728));
        QCOMPARE(main().ShownPanel(), QStringLiteral("定时提醒"));
        QCOMPARE(main().StatusText(), QStringLiteral("[定时提醒]"));
        QCOMPARE(main().windowTitle(), QStringLiteral("Tavrin"));
        // The area leaves 2 pixels free at each side of the 1100 wide window, and below it 728 -
        // 116 - 588 = 24 pixels remain.
        QCOMPARE(main().Area()->geometry(), QRect(2, 116, 1096, 588));
        QCOMPARE(main().Button(QStringLiteral("关闭按钮"))->geometry(), QRect(1067, 3, 30, 18));
        QCOMPARE(main().Button(QStringLiteral("月历标题按钮"))->geometry(), QRect(912, 3, 30, 18));
        // Asking for a panel by name makes it, so this proves that every name listed is
        // registered, and that a panel fills the area from its own origin.
        for (const QString& name : { QStringLiteral("定时提醒"), QStringLiteral("通讯管理"), QStringLiteral("记事管理"),
                 QStringLiteral("密码管理"), QStringLiteral("密码验证"), QStringLiteral("高级设置"),
                 QStringLiteral("备份数据"), QStringLiteral("月历窗口"), QStringLiteral("更换皮肤") }) {
            QWidget* panel = main().Panel(name);
            QVERIFY2(panel, qPrintable(name));
            QCOMPARE(panel->parentWidget(), static_cast<QWidget*>(main().Area()));
            QCOMPARE(panel->geometry(), QRect(0, 0, 1096, 588));
        }
        // Marker under the reminders button.
        QCOMPARE(main().Marker()->pos(), QPoint(30 + 16, 110));
        QCOMPARE(m_rig->setting("txtips", "cdtips81"), QStringLiteral("1"));
        // The tip shows because its setting still has the value 1; opening the menu is what sets
        // it to 0.
        QVERIFY(!main().MenuTip()->isHidden());
    }

    // Only the shown list is made with the window; every other panel is made at its first
    // showing, once.
    void panelsAreMadeWhenFirstShown()
    {
        // Counts direct children only, so controls inside a panel do not change the number.
        const auto panels = [this] {
            return main().Area()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
        };
        const qsizetype atStart = panels();
        QCOMPARE(main().ShownPanel(), QStringLiteral("定时提醒"));
        // The first showing adds one panel; going back to the list and returning must find the
        // same two again.
        main().ShowPanel(QStringLiteral("月历窗口"));
        QCOMPARE(panels(), atStart + 1);
        QCOMPARE(main().ShownPanel(), QStringLiteral("月历窗口"));
        main().ShowPanel(QStringLiteral("定时提醒"));
        main().ShowPanel(QStringLiteral("月历窗口"));
        QCOMPARE(panels(), atStart + 1);
        // Asking for a panel makes it without showing it: the count rises, yet the calendar stays
        // the shown panel.
        QVERIFY(main().Panel(QStringLiteral("更换皮肤")));
        QCOMPARE(panels(), atStart + 2);
        QCOMPARE(main().ShownPanel(), QStringLiteral("月历窗口"));
    }

    // Each row is one click on a section button from a given state. The rows differ in three ways:
    // whether a permission flag or a missing login brings up the prompt, whether the earlier
    // section's verified mark survives, and whether a panel that is already up is shown again.
    void navigation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("section");
        // The permission flag of the row's own section; it has a meaning only for reminders,
        // contacts and notes.
        QTest::addColumn<bool>("flagSet");
        QTest::addColumn<bool>("loggedIn");
        // The section chosen before, and whether its password was given.
        QTest::addColumn<QString>("fromSection");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<bool>("alreadyShown");
        QTest::addColumn<QString>("shownPanel");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("verifiedAfter");
        // Whether the expected panel must get a Show event from the click, which tells a fresh
        // showing from being left as it is.
        QTest::addColumn<bool>("shownAgain");

        // The password panel, expected wherever the click must not lead straight to the section.
        const QString ask = QStringLiteral("密码验证");
        // clang-format off
        QTest::newRow("reminders, no flag") << "定时提醒按钮" << "定时提醒" << false << false << "通讯管理" << true << false << "定时提醒" << "[定时提醒]" << false << true;
        // A set flag without a login gives the prompt, and the status line names both the section
        // wanted and the prompt.
        QTest::newRow("reminders, flag") << "定时提醒按钮" << "定时提醒" << true << false << "通讯管理" << false << false << ask << "[定时提醒]->[密码验证]" << false << true;
        QTest::newRow("reminders, flag, logged in") << "定时提醒按钮" << "定时提醒" << true << true << "通讯管理" << false << false << "定时提醒" << "[定时提醒]" << false << true;
        // Choosing the same section again keeps its verified mark, yet the flag still brings up
        // the prompt.
        QTest::newRow("reminders, flag, same section verified") << "定时提醒按钮" << "定时提醒" << true << false << "定时提醒" << true << true << ask << "[定时提醒]->[密码验证]" << true << true;
        // The reminder list is shown anew even when it is already up. The contacts in the next row
        // are left alone in the same situation.
        QTest::newRow("reminders, shown, shown again") << "定时提醒按钮" << "定时提醒" << false << false << "定时提醒" << false << true << "定时提醒" << "[定时提醒]" << false << true;
        QTest::newRow("contacts, shown, no flag") << "通讯管理按钮" << "通讯管理" << false << false << "通讯管理" << false << true << "通讯管理" << "[通讯管理]" << false << false;
        // With the flag set, the prompt takes the place of the contacts even though they are
        // already on show.
        QTest::newRow("contacts, shown, flag") << "通讯管理按钮" << "通讯管理" << true << false << "通讯管理" << false << true << ask << "[通讯管理]->[密码验证]" << false << true;
        // Contacts leave the verified mark of another section standing, whereas the notes two rows
        // below clear it.
        QTest::newRow("contacts keep the verified flag") << "通讯管理按钮" << "通讯管理" << false << false << "删除提醒" << true << false << "通讯管理" << "[通讯管理]" << true << true;
        QTest::newRow("contacts, flag, logged in") << "通讯管理按钮" << "通讯管理" << true << true << "定时提醒" << false << false << "通讯管理" << "[通讯管理]" << false << true;
        QTest::newRow("notes clear the verified flag") << "记事管理按钮" << "记事管理" << false << false << "删除提醒" << true << false << "记事管理" << "[记事管理]" << false << true;
        QTest::newRow("notes, flag") << "记事管理按钮" << "记事管理" << true << false << "定时提醒" << false << false << ask << "[记事管理]->[密码验证]" << false << true;
        QTest::newRow("notes, shown, no flag") << "记事管理按钮" << "记事管理" << false << false << "记事管理" << false << true << "记事管理" << "[记事管理]" << false << false;
        QTest::newRow("password, not logged in") << "密码管理按钮" << "密码管理" << false << false << "定时提醒" << false << false << ask << "[密码管理]->[密码验证]" << false << true;
        // Password management goes by the login alone, so a verified section still leads to the
        // prompt.
        QTest::newRow("password, verified alone is not enough") << "密码管理按钮" << "密码管理" << false << false << "密码管理" << true << false << ask << "[密码管理]->[密码验证]" << true << true;
        QTest::newRow("password, logged in") << "密码管理按钮" << "密码管理" << false << true << "定时提醒" << false << false << "密码管理" << "[密码管理]" << false << true;
        // Logged in and already shown: the click changes nothing, and no Show event may arrive.
        QTest::newRow("backup, logged in, shown") << "备份数据按钮" << "备份数据" << false << true << "备份数据" << false << true << "备份数据" << "[备份数据]" << false << false;
        QTest::newRow("backup, not logged in") << "备份数据按钮" << "备份数据" << false << false << "定时提醒" << false << false << ask << "[备份数据]->[密码验证]" << false << true;
        // Coming from another section clears the verified mark here even though the login opens
        // the panel.
        QTest::newRow("settings, logged in") << "高级设置按钮" << "高级设置" << false << true << "定时提醒" << true << false << "高级设置" << "[高级设置]" << false << true;
        QTest::newRow("settings, not logged in") << "高级设置按钮" << "高级设置" << false << false << "定时提醒" << false << false << ask << "[高级设置]->[密码验证]" << false << true;
        // Opens without a login or a prompt, but still clears the mark left by the earlier
        // section.
        QTest::newRow("skin, never asks") << "皮肤按钮" << "更换皮肤" << false << false << "定时提醒" << true << false << "更换皮肤" << "[更换皮肤]" << false << true;
        QTest::newRow("skin, shown, shown again") << "皮肤按钮" << "更换皮肤" << false << false << "更换皮肤" << false << true << "更换皮肤" << "[更换皮肤]" << false << true;
        // clang-format on
    }

    void navigation()
    {
        QFETCH(QString, button);
        QFETCH(QString, section);
        QFETCH(bool, flagSet);
        QFETCH(bool, loggedIn);
        QFETCH(QString, fromSection);
        QFETCH(bool, verified);
        QFETCH(bool, alreadyShown);
        QFETCH(QString, shownPanel);
        QFETCH(QString, status);
        QFETCH(bool, verifiedAfter);
        QFETCH(bool, shownAgain);

        // All flags start at zero and only the row's own section can set one, so a prompt cannot
        // come from some other section's flag.
        PermissionFlags flags{};
        flags[static_cast<size_t>(Permission::ViewReminders)] = section == QStringLiteral("定时提醒") && flagSet;
        flags[static_cast<size_t>(Permission::Contacts)] = section == QStringLiteral("通讯管理") && flagSet;
        flags[static_cast<size_t>(Permission::Notes)] = section == QStringLiteral("记事管理") && flagSet;
        m_rig->state.SetPermissions(flags);
        m_rig->state.SetLoggedIn(loggedIn);
        login().currentSection = fromSection;
        // Uses ShowPanel and not the button, so the starting position is reached without the rules
        // under test.
        if (alreadyShown)
            main().ShowPanel(section);
        // Set last, after ShowPanel, so that the click meets exactly the row's value.
        login().sectionVerified = verified;

        ShowCounter counter;
        // The filter goes on after the starting panel is up, so only showings caused by the click
        // count. Panel() makes the panel if needed, and Qt drops the filter when the counter goes
        // out of scope.
        main().Panel(shownPanel)->installEventFilter(&counter);
        click(button);

        QCOMPARE(main().ShownPanel(), shownPanel);
        QCOMPARE(main().StatusText(), status);
        QCOMPARE(login().sectionVerified, verifiedAfter);
        QCOMPARE(login().currentSection, section);
        // Only asks whether the panel was shown at all; the number of Show events is left open.
        QCOMPARE(counter.shows > 0, shownAgain);
    }

    // The note editor's calendar button drops the picker down at the date boxes' month; a
    // day pressed on it lands in the boxes and closes it.
    void theNoteEditorsCalendarFillsItsDateBoxes()
    {
        main().ShowPanel(QStringLiteral("记事管理"));
        auto* panel = qobject_cast<NotesPanel*>(main().Panel(QStringLiteral("记事管理")));
        QVERIFY(panel);
        // Filled from inside the open editor and compared after OpenEditor returns, because the
        // editor and its picker may be gone by then.
        QList<int> shown;
        QPoint pickerAt;
        QStringList boxes;
        bool closed = false;
        connect(panel, &NotesPanel::editorOpened, this, [&](NoteEditor* editor) {
            // Runs from the event loop, when the editor is open and able to take clicks.
            QTimer::singleShot(0, editor, [&, editor] {
                // There is no month 13, so the picker has to open on March, the clock's month,
                // while it keeps the typed day 10.
                editor->Box(QStringLiteral("记事月框"))->setText(QStringLiteral("13"));
                editor->Box(QStringLiteral("记事日框"))->setText(QStringLiteral("10"));
                editor->CalendarButton()->click();
                if (auto* picker = editor->findChild<DatePicker*>()) {
                    const DatePickerModel& model = picker->Model();
                    shown = { model.year(), model.month(), model.markedDay() };
                    // Taken relative to the place the editor intends for the picker, so the
                    // position of the editor on the screen does not matter.
                    pickerAt = picker->pos() - editor->mapToGlobal(NoteEditor::CalendarPosition);
                    // The 20th: its cell's middle.
                    const int cell = 20 - 1 + model.firstOffset();
                    // Columns are 39 wide and rows 29 high, starting at 5 and 48. With a first
                    // offset of 5, the 20th is cell 24, column 3 and row 3, and the click lands at
                    // 142, 150.
                    QTest::mouseClick(picker->VisibleBoard(), Qt::LeftButton, {},
                                      QPoint(5 + (cell % 7) * 39 + 20, 48 + (cell / 7) * 29 + 15));
                    // Noted now, while the picker still exists; the editor is closed a few lines
                    // further on.
                    closed = !picker->isVisible();
                }
                for (const char16_t* name : { u"记事年框", u"记事月框", u"记事日框" })
                    boxes << editor->Box(QString::fromUtf16(name))->text();
                // Lets OpenEditor return, after which the gathered values are checked.
                editor->close();
            });
        });
        panel->OpenEditor(0);
        QCOMPARE(shown, (QList<int>{ 2024, 3, 10 }));
        // At the editor's calendar place, give or take a frame the platform adds.
        QVERIFY2(pickerAt.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(pickerAt.x()).arg(pickerAt.y())));
        QVERIFY(closed);
        // The chosen day replaces the typed month 13, and the month comes back with two digits.
        QCOMPARE(boxes, (QStringList{ QStringLiteral("2024"), QStringLiteral("03"), QStringLiteral("20") }));
    }

    void theCalendarKeepsTheSectionForALaterPrompt()
    {
        // Set by hand so that the test can tell whether the calendar leaves it alone.
        login().currentSection = QStringLiteral("高级设置");
        click(QStringLiteral("月历标题按钮"));
        QCOMPARE(main().ShownPanel(), QStringLiteral("月历窗口"));
        QCOMPARE(main().StatusText(), QStringLiteral("[月历]"));
        QCOMPARE(login().currentSection, QStringLiteral("高级设置"));
        // The prompt builds its status text from the kept section, so after a visit to the
        // calendar it still names the settings.
        main().ShowPanel(QStringLiteral("密码验证"));
        QCOMPARE(main().StatusText(), QStringLiteral("[高级设置]->[密码验证]"));
    }

    void passwordBoxesAreMasked()
    {
        auto* management = qobject_cast<PasswordManagementPanel*>(main().Panel(QStringLiteral("密码管理")));
        QVERIFY(management);
        for (PasswordBox* box :
            { passwordPanel().Box(), management->OldBox(), management->NewBox(), management->ConfirmationBox() })
            QCOMPARE(box->Edit()->echoMode(), QLineEdit::Password);
    }

    // A wrong password leaves the prompt up and the section unverified; a right one opens the
    // section that asked. In both cases the typed text is removed from the box.
    void aRightPasswordCarriesOutTheSectionAndTheBoxIsAlwaysEmptied()
    {
        click(QStringLiteral("高级设置按钮"));
        typePassword(QStringLiteral("wrong"));
        QCOMPARE(m_messages, QStringList{ QStringLiteral("密码错误，请重新输入！初始密码：580417") });
        QVERIFY(passwordPanel().Box()->Text().isEmpty());
        QCOMPARE(main().ShownPanel(), QStringLiteral("密码验证"));
        QVERIFY(!login().sectionVerified);

        typePassword(QStringLiteral("580417"));
        // Still the one message from the wrong attempt: success is silent.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(passwordPanel().Box()->Text().isEmpty());
        QCOMPARE(main().ShownPanel(), QStringLiteral("高级设置"));
        // The section counts as verified but the program is not logged in, because the only-once
        // box was not ticked. This difference is why the backup panel asks again below.
        QVERIFY(login().sectionVerified);
        QVERIFY(!m_rig->state.IsLoggedIn());
        QCOMPARE(main().windowTitle(), QStringLiteral("Tavrin"));

        // Without the tick the next protected panel asks again.
        click(QStringLiteral("备份数据按钮"));
        QCOMPARE(main().ShownPanel(), QStringLiteral("密码验证"));
    }

    // Ticking the box turns one right password into a login for every protected section until the
    // user logs out.
    void theOnlyOnceTickLogsInUntilLogOut()
    {
        PermissionFlags flags{};
        // Protects the reminder list, so that logging out while it is shown has something to hide.
        flags[static_cast<size_t>(Permission::ViewReminders)] = 1;
        m_rig->state.SetPermissions(flags);
        click(QStringLiteral("密码管理按钮"));
        QTest::mouseClick(passwordPanel().OnlyOnceBox(), Qt::LeftButton);
        QVERIFY(login().onlyOnce);
        typePassword(QStringLiteral("580417"));
        QVERIFY(m_rig->state.IsLoggedIn());
        QCOMPARE(main().windowTitle(), QStringLiteral("Tavrin (已登录)"));
        QCOMPARE(main().TitleText(), QStringLiteral("Tavrin (已登录)"));
        QCOMPARE(main().ShownPanel(), QStringLiteral("密码管理"));
        // The flag is set, but the login lets the list open without a prompt.
        click(QStringLiteral("定时提醒按钮"));
        QCOMPARE(main().ShownPanel(), QStringLiteral("定时提醒"));

        // Made after the login, so it counts the change caused by logging out and nothing earlier.
        QSignalSpy loginChanges(&m_rig->state, &ProgramState::loginChanged);
        main().Menu()->Item(QStringLiteral("退出登录"))->trigger();
        QCOMPARE(loginChanges.count(), 1);
        QVERIFY(!m_rig->state.IsLoggedIn());
        QVERIFY(!login().sectionVerified);
        QCOMPARE(main().windowTitle(), QStringLiteral("Tavrin"));
        // Logging out does not leave the protected list on show: its prompt takes its place at
        // once.
        QCOMPARE(main().ShownPanel(), QStringLiteral("密码验证"));
        QCOMPARE(main().StatusText(), QStringLiteral("[定时提醒]->[密码验证]"));
    }

    void theCloseCommandAsksForThePasswordThenEndsAfterTheClick()
    {
        // Whatever gbrjmm says.
        m_rig->settings.Write(SettingKeys::CloseNeedsPassword, QStringLiteral("0"));
        click(QStringLiteral("关闭按钮"));
        QCOMPARE(main().ShownPanel(), QStringLiteral("密码验证"));
        QCOMPARE(main().StatusText(), QStringLiteral("[关闭]->[密码验证]"));
        typePassword(QStringLiteral("580417"));
        // Queued: never inside the key press that asked for it.
        QCOMPARE(m_exits, 0);
        // The exit comes through the event loop, so the test waits for it; the password alone is
        // enough and no question is asked.
        QTRY_COMPARE(m_exits, 1);
        QVERIFY(m_messages.isEmpty());
    }

    void loggedInTheCloseCommandAsksTheQuestion()
    {
        m_rig->state.SetLoggedIn(true);
        click(QStringLiteral("关闭按钮"));
        QCOMPARE(m_messages, QStringList{ QStringLiteral("是否真的要关闭退出？") });
        // Gives a queued exit time to arrive, so the zero below means that "no" really stopped it.
        QTest::qWait(20);
        QCOMPARE(m_exits, 0);
        m_answerYes = true;
        click(QStringLiteral("关闭按钮"));
        // Even after a yes the exit must not happen within the click itself.
        QCOMPARE(m_exits, 0);
        QTRY_COMPARE(m_exits, 1);
    }

    // Adding from the tray touches two rights, seeing the list and adding to it. Either flag alone
    // is enough for a prompt.
    void theTrayAddAsksOnceForBothRights_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("add");
        QTest::addColumn<bool>("asks");
        QTest::newRow("no flags") << 0 << 0 << false;
        QTest::newRow("list flag") << 1 << 0 << true;
        QTest::newRow("add flag") << 0 << 1 << true;
        QTest::newRow("both") << 1 << 1 << true;
    }

    void theTrayAddAsksOnceForBothRights()
    {
        QFETCH(int, view);
        QFETCH(int, add);
        QFETCH(bool, asks);
        PermissionFlags flags{};
        flags[static_cast<size_t>(Permission::ViewReminders)] = view;
        flags[static_cast<size_t>(Permission::AddReminder)] = add;
        m_rig->state.SetPermissions(flags);
        m_windows->AddReminder();
        QVERIFY(main().isVisible());
        QCOMPARE(main().ShownPanel(), asks ? QStringLiteral("密码验证") : QStringLiteral("定时提醒"));
        // Without a prompt there is nothing left to answer, and the list is already checked.
        if (!asks)
            return;
        QCOMPARE(main().StatusText(), QStringLiteral("[添加提醒]->[密码验证]"));
        typePassword(QStringLiteral("580417"));
        // One password covers both rights: with both flags set, the list opens and no second
        // prompt follows.
        QCOMPARE(main().ShownPanel(), QStringLiteral("定时提醒"));
        QVERIFY(login().sectionVerified);
    }

    void aPasswordChangeWritesAllThreeFilesAndShowsNoTypedText()
    {
        m_rig->state.SetLoggedIn(true);
        click(QStringLiteral("密码管理按钮"));
        auto* panel = qobject_cast<PasswordManagementPanel*>(main().Panel(QStringLiteral("密码管理")));
        // Has 56 characters, a length whose digest uses the shortened padding, so storing and
        // checking must agree on that case too.
        const QString fresh = QStringLiteral("n").repeated(56);
        QTest::keyClicks(panel->OldBox()->Edit(), QStringLiteral("580417"));
        QTest::keyClicks(panel->NewBox()->Edit(), fresh);
        QTest::keyClicks(panel->ConfirmationBox()->Edit(), fresh);
        QTest::mouseClick(panel->OkButton(), Qt::LeftButton);
        // Comparing the whole list shows that one message appeared and that it does not contain
        // the typed password.
        QCOMPARE(m_messages, QStringList{ QStringLiteral("修改密码成功！") });
        for (PasswordBox* box : { panel->OldBox(), panel->NewBox(), panel->ConfirmationBox() })
            QVERIFY(box->Text().isEmpty());
        QCOMPARE(main().ShownPanel(), QStringLiteral("定时提醒"));
        // Each file is read back through its own owner: the manager for the reminders, the links
        // for contacts and notes.
        QVERIFY(m_reminders->CheckPassword(fresh));
        QCOMPARE(UserTable::ReadStoredDigest(m_contacts.recordset), PasswordDigest(fresh));
        QCOMPARE(UserTable::ReadStoredDigest(m_notes.recordset), PasswordDigest(fresh));
        // Still logged in.
        QVERIFY(m_rig->state.IsLoggedIn());
    }

    void theMenuWritesTheListAppearanceAndTicksOneItem()
    {
        MainMenu* menu = main().Menu();
        // Some items are triggered twice in a row. A checkable action by itself would lose its
        // tick the second time, but here the chosen item must stay ticked and its value stay
        // written.
        const struct
        {
            const char* item;
            const char* key;
            const char* value;
        } cases[] = { { "9", "lbztdx", "9" }, { "10", "lbztdx", "10" }, { "11 (默认)", "lbztdx", "11" },
            { "11 (默认)", "lbztdx", "11" }, { "多行显示", "lbys", "1" }, { "单行显示", "lbys", "0" },
            { "单行显示", "lbys", "0" } };
        for (const auto& c : cases) {
            QAction* item = menu->Item(QString::fromUtf8(c.item));
            QVERIFY2(item, c.item);
            item->trigger();
            QCOMPARE(m_rig->setting("gjsz", c.key), QString::fromUtf8(c.value));
            QVERIFY2(item->isChecked(), c.item);
        }
        // The earlier choices have lost their ticks, so each of the two groups keeps one item
        // ticked.
        QVERIFY(!menu->Item(QStringLiteral("9"))->isChecked());
        QVERIFY(!menu->Item(QStringLiteral("多行显示"))->isChecked());
    }

    void theMenuButtonTakesTheTipAway()
    {
        QVERIFY(!main().MenuTip()->isHidden());
        main().OpenMenu(QPoint(0, 0));
        QVERIFY(main().MenuTip()->isHidden());
        // Written at once, so the tip stays away at later starts as well.
        QCOMPARE(m_rig->setting("txtips", "cdtips81"), QStringLiteral("0"));
        // The menu is closed again so that it is not still open when cleanup destroys the window.
        main().Menu()->hide();
    }

    void theWindowNeverStartsAboveTheScreen()
    {
        // The window is 1100 by 728 and is centred in the screen less the taskbar. First case:
        // (1280 - 1100) / 2 = 90 and (800 - 30 - 728) / 2 = 21. In the second the height gives
        // -19, which is raised to 0. In the third both values are negative, so the window goes to
        // the left edge and to 24, the top of the available area.
        const struct
        {
            QRect screen;
            QRect available;
            int taskbar;
            QPoint at;
        } cases[] = {
            { { 0, 0, 1280, 800 }, { 0, 0, 1280, 770 }, 30, { 90, 21 } },
            { { 0, 0, 1280, 720 }, { 0, 0, 1280, 690 }, 30, { 90, 0 } },
            { { 0, 0, 1024, 600 }, { 0, 24, 1024, 576 }, 0, { 0, 24 } },
        };
        for (const auto& c : cases)
            QCOMPARE(MainWindow::PlaceOnScreen(c.screen, c.available, c.taskbar), c.at);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
