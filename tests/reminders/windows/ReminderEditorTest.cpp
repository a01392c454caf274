/*
 * Drives a real ReminderEditor through Qt Test, with each case building its own Rig so that no
 * case depends on another. A Rig creates and opens a reminder file, puts an editor over it and
 * holds the clock still. The cases fill in boxes, click or emit the signals a user's choice would
 * cause, then compare the editor, its signals and what the manager stored. The skin session is
 * loaded once and shared by all rigs.
 */
#include "WindowRig.h"

#include "base/Clock.h"
#include "reminders/editing/EditorTexts.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/windows/EditorModePanels.h"
#include "reminders/windows/EditorTaskPanels.h"
#include "reminders/windows/ReminderEditor.h"
#include "store/BuiltInDatabase.h"
#include "ui/DateBoxGroup.h"
#include "ui/DropDownBox.h"
#include "ui/PictureButton.h"
#include "ui/SkinSession.h"
#include "ui/TransparentLabel.h"
#include "ui/help/MessageWindow.h"
#include "ui/skinfile/SkinChoice.h"
#include "ui/skinfile/SkinFile.h"
#include "ui/skinfile/SkinKey.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tavrin;

namespace {

// Returns null when the skin file cannot be read, so that initTestCase can fail before a case
// dereferences the session.
std::unique_ptr<SkinSession> DefaultSkin()
{
    std::optional<SkinStore> store = SkinFile::Read(QStringLiteral(TAVRIN_DEFAULT_SKIN),
        SkinKey::Build(QString::fromLatin1(SkinKey::DefaultText)), QString::fromLatin1(SkinFile::ProductText));
    if (!store)
        return nullptr;
    // Taken from the store while it still has its contents, because the next statement moves the
    // store into the session.
    const QByteArray background = SkinChoice::Background(*store, QString(), 1);
    return std::make_unique<SkinSession>(std::move(*store), QString(), background, 0);
}

// An editor over a reminder file of its own; every message window is answered at once
// and its text kept.
struct Rig
{
    // The services and the manager both take the clock on construction, so clock has to stay
    // declared above them.
    explicit Rig(SkinSession& skin)
        : services(skin, clock)
    {
        const QString path = services.dir.filePath(QStringLiteral("tx6.dat"));
        // Both calls answer 1 on success, and the file is opened only if it could be created. The
        // outcome is kept in created for a case to check.
        created = CreateDataFile(path, QStringLiteral("k"), ReminderTable::Layout) == 1
            && reminders.OpenStore(path, QStringLiteral("k")) == 1;
        editor = std::make_unique<ReminderEditor>(services.services, reminders);
        // The zero timer delays the close until the event loop runs, after the handlers of opened
        // have returned. With the window as its context, the timer does nothing once the window is
        // gone.
        QObject::connect(&services.messages, &ProgramMessages::opened, [this](MessageWindow* window) {
            messages.append(window->Text());
            QTimer::singleShot(0, window, &QWidget::close);
        });
    }

    // A Thursday in March. The expected weekday tick, the 11th for Monday and the month 03 in the
    // cases below all follow from this date.
    ManualClock clock{ DateTime::fromParts(2024, 3, 14, 10, 20, 30) };
    uitest::WindowRig services;
    ReminderManager reminders{ clock };
    // Declared after the services and the manager, so it is destroyed before both of them.
    std::unique_ptr<ReminderEditor> editor;
    QStringList messages;
    bool created = false;
};

} // namespace

class ReminderEditorTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SkinSession> m_skin;

private slots:
    void initTestCase()
    {
        m_skin = DefaultSkin();
        QVERIFY(m_skin);
    }

    // Content is left blank on purpose: saving must store the title in txnr as well.
    void aNewReminderIsSavedFromWhatWasTypedAndTheEditorStaysEmpty()
    {
        Rig rig(*m_skin);
        QVERIFY(rig.created);
        ReminderEditor& editor = *rig.editor;
        QVERIFY(editor.OpenReminder());
        QCOMPARE(editor.size(), QSize(860, 546));
        QCOMPARE(editor.windowTitle(), QStringLiteral("添加定时提醒"));
        // The spy has to exist before the click, or the signal would be missed.
        QSignalSpy added(&editor, &ReminderEditor::reminderAdded);

        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.TitleBox()->setText(QStringLiteral("开会"));
        editor.WebBox()->setText(QStringLiteral("example.org"));
        QTest::mouseClick(editor.SaveButton(), Qt::LeftButton);

        QCOMPARE(added.size(), 1);
        const auto reminder = added.first().first().value<ReminderRecord>();
        QVERIFY(reminder.id > 0);
        // Read back from the manager by id, so the check does not rest on the record carried by
        // the signal.
        const ReminderRecord stored = rig.reminders.CopyReminder(reminder.id);
        QCOMPARE(stored.txbt, QStringLiteral("开会"));
        QCOMPARE(stored.txnr, QStringLiteral("开会"));
        QCOMPARE(stored.txwy, QStringLiteral("example.org"));
        QVERIFY(editor.isVisible());
        // After adding, the window stays open with blank boxes, ready for another entry.
        QVERIFY(editor.TitleBox()->text().isEmpty());
        QVERIFY(editor.ContentBox()->toPlainText().isEmpty());
    }

    // Opens the same editor three times: for a new reminder, for a change by id, and with the
    // second argument true, which starts a new reminder from a stored one.
    void aChangeReplacesTheRowAndClosesTheEditor()
    {
        Rig rig(*m_skin);
        ReminderEditor& editor = *rig.editor;
        QVERIFY(editor.OpenReminder());
        editor.ContentBox()->setPlainText(QStringLiteral("原来"));
        editor.Save();
        // The file was empty before this save, so the last cached row is the new one.
        const int32_t id = rig.reminders.cache().last().id;

        QVERIFY(editor.OpenReminder(id));
        QCOMPARE(editor.windowTitle(), QStringLiteral("修改定时提醒"));
        QCOMPARE(editor.ContentBox()->toPlainText(), QStringLiteral("原来"));
        editor.show();
        QSignalSpy changed(&editor, &ReminderEditor::reminderChanged);
        editor.ContentBox()->setPlainText(QStringLiteral("改过"));
        editor.Save();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<ReminderRecord>().id, id);
        QVERIFY(!editor.isVisible());
        QCOMPARE(rig.reminders.FetchContent(id), QStringLiteral("改过"));

        // The stored content is loaded, but the title is the one for adding.
        QVERIFY(editor.OpenReminder(id, true));
        QCOMPARE(editor.windowTitle(), QStringLiteral("添加定时提醒"));
        QCOMPARE(editor.ContentBox()->toPlainText(), QStringLiteral("改过"));
    }

    // The file is new and empty, so the id cannot exist. The call must return false, show one
    // message and leave the window title for adding.
    void aReminderThatIsGoneDoesNotOpen()
    {
        Rig rig(*m_skin);
        QVERIFY(!rig.editor->OpenReminder(4711));
        QCOMPARE(rig.messages, QStringList{ QStringLiteral("该提醒不存在或已删除！") });
        QCOMPARE(rig.editor->windowTitle(), QStringLiteral("添加定时提醒"));
    }

    void theModeListShowsItsPanelAndTheTicks()
    {
        Rig rig(*m_skin);
        ReminderEditor& editor = *rig.editor;
        QVERIFY(editor.OpenReminder());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Emitting picked stands in for a choice from the drop-down list; the editor itself then
        // has to update the box's text.
        emit editor.ModeBox()->picked(QStringLiteral("每周"));
        QCOMPARE(editor.ModeBox()->Text(), QStringLiteral("每周"));
        QWidget* weekdays = editor.ModePanels().Panel(ModePanel::Weekdays);
        QVERIFY(weekdays->isVisible());
        QVERIFY(!editor.StartDateBoxes()->YearBox()->isEnabled());
        // Thursday is ticked; a click on Monday ticks it too and moves the date to Monday.
        QVERIFY(editor.Skin().IsCheckBoxChecked(editor.ModePanels().WeekdayBox(5)));
        // Weekday boxes count from Sunday as 1, so Monday is 2 and Thursday is 5.
        QVERIFY(!editor.Skin().IsCheckBoxChecked(editor.ModePanels().WeekdayBox(2)));
        QTest::mouseClick(editor.ModePanels().WeekdayBox(2), Qt::LeftButton);
        QVERIFY(editor.Skin().IsCheckBoxChecked(editor.ModePanels().WeekdayBox(2)));
        // The date goes back from Thursday the 14th to Monday of the same week, not on to the
        // 18th.
        QCOMPARE(editor.StartDateBoxes()->DayBox()->text(), QStringLiteral("11"));

        // Choosing a restart swaps the advance panel for the delay panel, ticks the forced box and
        // fills in the content.
        emit editor.TaskBox()->picked(QStringLiteral("重启"));
        QVERIFY(editor.TaskPanels().delayPanel->isVisible());
        QVERIFY(!editor.TaskPanels().advancePanel->isVisible());
        QVERIFY(editor.Skin().IsCheckBoxChecked(editor.TaskPanels().forced));
        QCOMPARE(editor.ContentBox()->toPlainText(), QStringLiteral("重启(不等待其它程序结束，直接重启！）"));
    }

    void boxesHoldWhatTheirColumnsCanStore()
    {
        Rig rig(*m_skin);
        ReminderEditor& editor = *rig.editor;
        QVERIFY(editor.OpenReminder());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        for (QLineEdit* box : { editor.TitleBox(), editor.MusicBox(), editor.ProgramBox(), editor.WebBox() })
            QCOMPARE(box->maxLength(), 255);
        QCOMPARE(editor.TypeBox()->Box()->maxLength(), 50);

        // The box is looked up by its object name, so renaming it in the editor makes this lookup
        // return null.
        QLineEdit* count = editor.findChild<QLineEdit*>(QStringLiteral("重复次数框"));
        QVERIFY(count);
        count->clear();
        // The letter and the hyphen are refused key by key, which leaves the two digits.
        QTest::keyClicks(count, QStringLiteral("a1-2"));
        QCOMPARE(count->text(), QStringLiteral("12"));

        // A month typed out of range is the current month once the box loses the focus.
        QLineEdit* month = editor.StartDateBoxes()->MonthBox();
        // The correction happens on leaving the box, so the box must really have the focus first.
        // Focus changes may arrive late, hence the retrying checks.
        month->setFocus();
        QTRY_VERIFY(month->hasFocus());
        month->selectAll();
        QTest::keyClicks(month, QStringLiteral("13"));
        editor.TitleBox()->setFocus();
        QTRY_COMPARE(month->text(), QStringLiteral("03"));
    }

    void theCalendarIsOfferedOnlyWhereItMayChangeTheDate()
    {
        Rig rig(*m_skin);
        ReminderEditor& editor = *rig.editor;
        QVERIFY(editor.OpenReminder());
        QSignalSpy requested(&editor, &ReminderEditor::calendarRequested);
        // Emitted on the start boxes, as their calendar button would do; the editor passes it on
        // with true as the first argument.
        emit editor.StartDateBoxes()->calendarRequested();
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().at(0).toBool(), true);
        QCOMPARE(requested.first().at(2).toPoint(), QPoint(8, 98));
        // Single-digit months and days come back padded: 5 and 6 become "05" and "06".
        editor.PickCalendarDate(DateTime::fromParts(2024, 5, 6), true);
        QCOMPARE(editor.StartDateBoxes()->Fields(), (DateFields{ "2024", "05", "06" }));

        // In the monthly mode neither the start nor the end boxes may pass the request on, so the
        // count stays at 1.
        emit editor.ModeBox()->picked(QStringLiteral("每月"));
        emit editor.StartDateBoxes()->calendarRequested();
        emit editor.EndDateBoxes()->calendarRequested();
        QCOMPARE(requested.size(), 1);
    }
};

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(ReminderEditorTest)
#include "ReminderEditorTest.moc"
