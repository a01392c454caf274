/*
 * Drives the notes list panel and the note editor against a real data file in a temporary folder
 * and checks both what the windows show and what the table holds afterwards. Each test after the
 * one-time setup builds a NotesRig, adds notes straight to the table, opens the panel, which loads
 * them, and then acts through the panel or an editor built on it. An editor gets the panel as an
 * argument, and a successful save shows up in the panel's list without a reload by the test.
 * Message texts are collected by the rig's answers object, and the skin session and the fixed
 * clock are shared by all tests.
 */
#include "DefaultSkinSession.h"
#include "MessageAnswers.h"
#include "PanelHost.h"
#include "WindowRig.h"

#include "notes/windows/NoteEditor.h"
#include "notes/windows/NotesPanel.h"

#include "base/Clock.h"
#include "notes/NoteTable.h"
#include "notes/NoteTableColumns.h"
#include "state/ProgramState.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "ui/DateBoxGroup.h"
#include "ui/PictureButton.h"
#include "ui/TransparentLabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace tavrin;

namespace {

// Creating the file and opening it must use the same key, so both calls in NotesRig take it from
// here.
const QString Key = QStringLiteral("test-key");

// Lets the tests write Chinese texts as u"" literals; the input must end in a null character,
// since no length is passed.
QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A notes file of its own, the services, a main window stand-in and the panel in it.
struct NotesRig
{
    // The order matters: the file is created with the notes layout, then opened, then the
    // recordset is attached to the open connection. The list style is put into the program state
    // here because the panel is only built later, in open().
    NotesRig(SkinSession& session, const Clock& clock, int style)
        : rig(session, clock)
        , host(session)
        , answers(rig.messages)
    {
        const QString path = dir.filePath(QStringLiteral("jsb6.dat"));
        QVERIFY(CreateDataFile(path, Key, NoteTable::Layout) == 1);
        QVERIFY(link.connection.open(path, Key) == 1);
        QVERIFY(link.recordset.attach(link.connection) == 1);
        rig.state.SetListStyle(style);
    }

    // Call this after the notes that the panel should load have been added; a note added later
    // reaches the list only through AppendNote or a save. The rig keeps a plain pointer and does
    // not delete the panel itself.
    NotesPanel& open()
    {
        panel = new NotesPanel(rig.services, link, host.area);
        return *panel;
    }

    // Writes directly to the table, past any open panel, and returns the new id. The day is an
    // offset from 1 January 2024, so day 9 gives 10 January and the default 1 gives 2 January.
    int32_t add(const QString& title, const QString& content = QStringLiteral("c"), int day = 1,
                const QString& type = Text(u"普通记事"))
    {
        NoteRecord note;
        note.bt = title;
        note.nr = content;
        note.lx = type;
        note.jsdate = DateTime::fromParts(2024, 1, 1).addDays(day);
        return NoteTable::Insert(link, note, DateTime::fromParts(2024, 3, 5));
    }

    // Reads the panel's own list rather than the table, so it shows what the user would see. It
    // needs open() first, as the pointer is null until then.
    QStringList listedTitles() const
    {
        QStringList titles;
        for (const NoteRecord& note : panel->Notes())
            titles << note.bt;
        return titles;
    }

    // Members are destroyed in reverse order, so the windows and the link go before the folder
    // that holds the data file.
    QTemporaryDir dir;
    DbLink link;
    uitest::WindowRig rig;
    uitest::PanelHost host;
    uitest::MessageAnswers answers;
    NotesPanel* panel = nullptr;
};

} // namespace

class NotesWindowsTest : public QObject
{
    Q_OBJECT

private:
    // Stands at 5 March 2024, 09:30; the dates that the editor fills in by itself are checked
    // against it.
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 30, 0)};
    std::unique_ptr<SkinSession> m_session;

private slots:
    // Qt Test runs this once before the other slots, and a failure here keeps them from running,
    // so they can dereference the session without a check.
    void initTestCase()
    {
        m_session = uitest::DefaultSkinSession();
        QVERIFY(m_session);
    }

    void searchesTheChosenFieldInDateOrder()
    {
        // The notes go in out of date order on purpose: offsets 9, 2 and 5 must be listed as 2, 5,
        // 9. The word for milk is in two contents and in one title, which tells a content search
        // from a title search.
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        r.add(QStringLiteral("later"), Text(u"买牛奶"), 9);
        r.add(QStringLiteral("earlier"), Text(u"牛奶和面包"), 2);
        r.add(Text(u"牛奶"), QStringLiteral("x"), 5, Text(u"购物"));
        NotesPanel& panel = r.open();
        QCOMPARE(r.listedTitles(), (QStringList{QStringLiteral("earlier"), Text(u"牛奶"), QStringLiteral("later")}));
        QCOMPARE(panel.FieldLabel()->text(), Text(u"标题："));

        // The search box is still empty, so this must end in a message instead of a search.
        panel.Search();
        QCOMPARE(r.answers.texts, QStringList{Text(u"请输入要查询的记事内容！")});

        const struct
        {
            const char16_t* field;
            const char16_t* text;
            QStringList titles;
        } cases[] = {
            {u"内容", u"牛奶", {QStringLiteral("earlier"), QStringLiteral("later")}},
            {u"标题", u"牛奶", {Text(u"牛奶")}},
            {u"类型", u"购物", {Text(u"牛奶")}},
        };
        // Each round searches the whole table again, not the previous result: the title search
        // finds a note that the content search before it had left out.
        for (const auto& c : cases) {
            panel.ChooseField(Text(c.field));
            QCOMPARE(panel.FieldLabel()->text(), Text(c.field) + Text(u"："));
            panel.SearchBox()->setText(Text(c.text));
            panel.Search();
            QCOMPARE(r.listedTitles(), c.titles);
        }
        // Drops the filter of the last round, which had left one note, and brings all three back.
        panel.RefreshSearch();
        QCOMPARE(r.listedTitles().size(), 3);
    }

    void anAppendedNoteMovesTheLastPageOnlyForItsViewer()
    {
        NotesRig r(*m_session, m_clock, ProgramState::MultiLineStyle);
        // With 25 notes and ten rows to a page, the last page starts at row 25 - 10 + 1 = 16.
        for (int i = 0; i < 25; ++i)
            r.add(QStringLiteral("n%1").arg(i), QStringLiteral("c"), i);
        NotesPanel& panel = r.open();
        QCOMPARE(panel.LastFirstRow(), 16);

        NoteRecord moved;
        // The row is stored while the panel is open, so the panel still holds 25 notes until
        // AppendNote hands it over. Its date is 2 January, yet it must appear last: appending does
        // not sort by date.
        moved.id = r.add(QStringLiteral("moved"));
        moved.bt = QStringLiteral("moved");
        // The viewer is on the last page, so the view follows the growth to 26 notes and starts at
        // 26 - 9 = 17.
        panel.ShowPage(16);
        panel.AppendNote(moved);
        QCOMPARE(panel.FirstRow(), 17);
        QCOMPARE(r.listedTitles().last(), QStringLiteral("moved"));

        // From the first page the same append must leave the view where it is. The list takes the
        // same note a second time without comparing ids, so it now counts 27 and the last page
        // starts at 18.
        panel.ShowPage(1);
        panel.AppendNote(moved);
        QCOMPARE(panel.FirstRow(), 1);
        QCOMPARE(panel.LastFirstRow(), 18);
    }

    void deleteAsksWithTheTitlesFirst30Bytes()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        // The cut counts a Chinese character as two bytes and a Latin letter as one: ten
        // characters make 20 bytes, which leaves room for ten letters, so the question ends at
        // "j".
        const int32_t id = r.add(Text(u"一二三四五六七八九十") + QStringLiteral("abcdefghijklmn"));
        NotesPanel& panel = r.open();
        panel.List().SetSelectedId(id);
        // The answer has to be set before the click, because the question is asked while the click
        // is being handled. A refusal must keep the row.
        r.answers.answer(false);
        panel.DeleteButton()->click();
        QCOMPARE(r.answers.notes.last(), Text(u"一二三四五六七八九十") + QStringLiteral("abcdefghij"));
        QCOMPARE(r.listedTitles().size(), 1);
        r.answers.answer(true);
        panel.DeleteButton()->click();
        QVERIFY(r.listedTitles().isEmpty());
        // An empty list alone would not prove the deletion, so the table is asked too.
        QVERIFY(!NoteTable::ReadById(r.link, id));
    }

    void anEmptyTitleTakesTheContentsFirst120Bytes()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        // Id 0 means a new note: the editor opens with the default type and the clock's date, the
        // month padded to two digits.
        QVERIFY(editor.Load(0));
        QCOMPARE(editor.Title(), Text(u"添加记事"));
        QCOMPARE(editor.windowTitle(), Text(u"添加记事"));
        QCOMPARE(editor.size(), QSize(856, 486));
        QCOMPARE(editor.Box(Text(u"记事本类型框"))->text(), Text(u"普通记事"));
        QCOMPARE(editor.Box(Text(u"记事年框"))->text(), QStringLiteral("2024"));
        QCOMPARE(editor.Box(Text(u"记事月框"))->text(), QStringLiteral("03"));

        QString content;
        // 200 different characters, so a title cut at the wrong place cannot match by chance. At
        // two bytes each, 120 bytes hold 60 of them.
        for (int i = 0; i < 200; ++i)
            content += QChar(0x4E00 + i);
        editor.Content()->setPlainText(content);
        editor.Save();
        // The missing title is not refused; it is filled from the content, and the content itself
        // is stored uncut.
        QVERIFY(r.answers.texts.isEmpty());
        const NoteList stored = NoteTable::Load(r.link);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].bt, content.left(60));
        QCOMPARE(stored[0].nr, content);
        QCOMPARE(stored[0].jsdate, DateTime::fromParts(2024, 3, 5));
        QCOMPARE(r.listedTitles(), QStringList{content.left(60)});
        // Open and empty for the next note.
        QVERIFY(editor.Content()->toPlainText().isEmpty());
        QVERIFY(editor.Box(Text(u"标题框"))->text().isEmpty());
    }

    void aNewTypeJoinsTheListAndTheDateIsNormalised()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        r.add(QStringLiteral("old"));
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(0));
        QCOMPARE(editor.Types(), QStringList{Text(u"普通记事")});
        // 30 February 2023 does not exist, so the save must bring the day down to 28, the last of
        // that month. The apostrophe, percent sign and underscore have a meaning in SQL and must
        // pass through as plain text.
        editor.Box(Text(u"记事年框"))->setText(QStringLiteral("2023"));
        editor.Box(Text(u"记事月框"))->setText(QStringLiteral("2"));
        editor.Box(Text(u"记事日框"))->setText(QStringLiteral("30"));
        editor.Box(Text(u"标题框"))->setText(QStringLiteral("it's"));
        editor.Box(Text(u"记事本类型框"))->setText(Text(u"工作"));
        editor.Content()->setPlainText(QStringLiteral("100% done_"));
        editor.Save();
        QCOMPARE(editor.Types(), (QStringList{Text(u"普通记事"), Text(u"工作")}));
        const NoteList stored = NoteTable::Load(r.link, NoteTable::SearchField::Type, Text(u"工作"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].jsdate, DateTime::fromParts(2023, 2, 28));
        QCOMPARE(stored[0].bt, QStringLiteral("it's"));
        // Unlike the title and content, the type stays in its box after a save, ready for another
        // note of the same kind.
        QCOMPARE(editor.Box(Text(u"记事本类型框"))->text(), Text(u"工作"));

        // No Load is called here: a new editor already knows the stored types once it is
        // constructed.
        NoteEditor next(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(next.Types().contains(Text(u"工作")));
    }

    void savingRefusesAnEmptyContentOrType()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(0));
        // The type box holds its default here, so only the content is missing. The second save has
        // content but no type, and each refusal gives exactly one message.
        editor.Save();
        editor.Content()->setPlainText(QStringLiteral("x"));
        editor.Box(Text(u"记事本类型框"))->clear();
        editor.Save();
        QCOMPARE(r.answers.texts, (QStringList{Text(u"请输入内容!"), Text(u"请输入记事类型！")}));
        QVERIFY(NoteTable::Load(r.link).isEmpty());
    }

    void changingANoteThatIsGoneFailsAndKeepsTheTexts()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        const int32_t id = r.add(QStringLiteral("title"));
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(id));
        QCOMPARE(editor.Title(), Text(u"修改记事"));
        QCOMPARE(editor.Box(Text(u"标题框"))->text(), QStringLiteral("title"));
        // The window has to be shown, or the visibility check after the failed save would prove
        // nothing.
        editor.show();
        // Deletes the row behind the editor's back, after it was loaded, so that the update finds
        // nothing to change.
        QCOMPARE(NoteTable::Delete(r.link, id), 1);
        editor.Content()->setPlainText(QStringLiteral("typed"));
        editor.Save();
        QCOMPARE(r.answers.texts, QStringList{Text(u"修改记事失败！")});
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.Content()->toPlainText(), QStringLiteral("typed"));

        // A fresh editor meets the missing row earlier, in Load, which reports it and returns
        // false.
        NoteEditor again(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(!again.Load(id));
        QCOMPARE(r.answers.texts.last(), Text(u"读取记事本数据失败，可能该记录已删除！"));
    }

    void aChangeIsStoredAndClosesTheEditor()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        const int32_t id = r.add(QStringLiteral("title"));
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(id));
        editor.show();
        editor.Box(Text(u"标题框"))->setText(QStringLiteral("new title"));
        editor.Save();
        // Changing an existing note closes the window, whereas adding one leaves it open for the
        // next.
        QVERIFY(!editor.isVisible());
        QCOMPARE(NoteTable::ReadById(r.link, id)->bt, QStringLiteral("new title"));
        QCOMPARE(r.listedTitles(), QStringList{QStringLiteral("new title")});
    }

    void enterWalksTheBoxesAndTheCalendarButtonAsks()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(0));
        editor.show();
        // The focus widget is null until one of the program's windows is active, so the walk
        // cannot start earlier.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        const QStringList order{Text(u"记事年框"), Text(u"记事月框"), Text(u"记事日框"),
                                Text(u"标题框"),   Text(u"记事本类型框"), Text(u"记事框")};
        editor.Box(order.first())->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        // Each Return goes to whichever box has the focus at that moment, so a wrong step shows up
        // in the recorded names. Five presses visit the six boxes.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order);

        // The spy must exist before the click, as it only records signals sent after its creation.
        QSignalSpy asked(&editor, &NoteEditor::calendarRequested);
        // Month 13 is out of range and comes back as 03, the month the editor opened with. Day 31
        // is valid in March and is kept, so the signal carries 31 March 2024.
        editor.Box(Text(u"记事月框"))->setText(QStringLiteral("13"));
        editor.Box(Text(u"记事日框"))->setText(QStringLiteral("31"));
        editor.CalendarButton()->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(editor.Box(Text(u"记事月框"))->text(), QStringLiteral("03"));
        QCOMPARE(asked[0][0].value<DateTime>(), DateTime::fromParts(2024, 3, 31));
        QCOMPARE(asked[0][1].toPoint(), NoteEditor::CalendarPosition);
    }

    // A picked day fills the boxes with a padded month and day; the save stores it.
    void aPickedDayLandsInTheDateBoxes()
    {
        NotesRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        NotesPanel& panel = r.open();
        NoteEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(0));
        // The boxes and the calendar button sit in the date frame at (97, 90).
        QCOMPARE(editor.Box(Text(u"记事年框"))->mapTo(&editor, QPoint(0, 0)), QPoint(100, 91));
        QCOMPARE(editor.Box(Text(u"记事日框"))->mapTo(&editor, QPoint(0, 0)), QPoint(194, 91));
        QCOMPARE(editor.CalendarButton()->mapTo(&editor, QPoint(0, 0)), QPoint(239, 94));
        QCOMPARE(editor.CalendarButton()->objectName(), Text(u"月历下拉按钮1"));
        // The time of day is there to be dropped: the stored date must be 4 July at midnight.
        editor.PickCalendarDate(DateTime::fromParts(2023, 7, 4, 13, 14, 15));
        QCOMPARE((QStringList{editor.Box(Text(u"记事年框"))->text(), editor.Box(Text(u"记事月框"))->text(),
                              editor.Box(Text(u"记事日框"))->text()}),
                 (QStringList{QStringLiteral("2023"), QStringLiteral("07"), QStringLiteral("04")}));
        editor.Content()->setPlainText(QStringLiteral("picked"));
        editor.Save();
        const NoteList stored = NoteTable::Load(r.link);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].jsdate, DateTime::fromParts(2023, 7, 4));
    }
};

// Supplies main with a QApplication. The moc include below is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(NotesWindowsTest)
#include "NotesWindowsTest.moc"
