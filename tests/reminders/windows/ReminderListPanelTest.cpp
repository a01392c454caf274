// The reminder list panel over a real reminder file: its rows in both styles, the search,
// and the commands with their questions, password rules and failures.
#include "../../ui/DefaultSkinSession.h"
#include "../../ui/WindowRig.h"

#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/windows/ReminderListLinks.h"
#include "reminders/windows/ReminderListPanel.h"
#include "reminders/windows/ReminderStatePictures.h"
#include "store/BuiltInDatabase.h"
#include "ui/PanelArea.h"
#include "ui/help/MessageWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tavrin;

namespace {

// Creating and opening the file must use the same key.
const QString Key = QStringLiteral("list panel key");

// Seconds are fixed at 0, which is why the expected times end in ":00".
DateTime At(int y, int mo, int d, int h = 0, int mi = 0)
{
    return DateTime::fromParts(y, mo, d, h, mi, 0);
}

// The links as a recording stand-in.
struct RecordingLinks final : ReminderListLinks
{
    void ShowPasswordPanel() override { ++passwordPanels; }
    void OpenEditor(EditorMode mode, int32_t id) override { editors.append({ mode, id }); }
    // Records the note first, then runs the hook, then answers. A case can thus break the store
    // after the note exists but before the panel deletes the reminder.
    int32_t InsertNote(const QString& title, const QString& content, DateTime, DateTime) override
    {
        notes.append(title + u'|' + content);
        if (beforeNoteAnswer)
            beforeNoteAnswer();
        return noteId;
    }
    // Reports success whatever the id, so undoing a note cannot fail in these cases.
    bool RemoveNote(int32_t id) override
    {
        removedNotes.append(id);
        return true;
    }
    void ShowNoteInList(int32_t id) override { shownNotes.append(id); }

    int passwordPanels = 0;
    QList<QPair<EditorMode, int32_t>> editors;
    QStringList notes;
    // The id every inserted note gets; the cases look for 7 again in shownNotes and removedNotes.
    int32_t noteId = 7;
    // Empty unless a case sets it. InsertNote tests it first, since calling an empty std::function
    // throws.
    std::function<void()> beforeNoteAnswer;
    QList<int32_t> removedNotes;
    QList<int32_t> shownNotes;
};

// Holds one panel and what it works on. The panel is declared after the manager, the links, the
// area and the services, so it is destroyed before them.
struct Rig
{
    explicit Rig(SkinSession& skin)
        : window(skin, clock)
        , area(SkinBoxes{}, nullptr)
    {
        path = dir.filePath(QStringLiteral("tx.dat"));
        // A case cannot mean anything without its file, so a failure ends the whole test program
        // here.
        if (CreateDataFile(path, Key, ReminderTable::Layout) != 1 || reminders.OpenStore(path, Key) != 1)
            qFatal("no reminder file");
        area.resize(1096, 588);
        QObject::connect(&window.messages, &ProgramMessages::opened, [this](MessageWindow* message) {
            shown.append(message->Text());
            // The key is chosen when the timer fires, so confirm has to be set before the command
            // that asks. Return accepts the question and Escape declines it.
            QTimer::singleShot(
                0, message, [this, message] { QTest::keyClick(message, confirm ? Qt::Key_Return : Qt::Key_Escape); });
        });
    }

    // Saves a reminder whose date and time fields all hold the same start, and returns the id that
    // saving put in the record. The content is the title plus " content", which the search case
    // relies on.
    int32_t add(const QString& title, DateTime start, int32_t kind = ReminderKind::Once, const QString& type = {})
    {
        ReminderRecord r;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = start;
        r.txfs = kind;
        r.txbt = title;
        r.txnr = title + QStringLiteral(" content");
        r.txlx = type.isEmpty() ? QStringLiteral("普通提醒") : type;
        if (reminders.SaveReminder(r) != 1)
            qFatal("no save");
        return r.id;
    }

    // Must be called before cell, listedIds or select, which use the panel without a null check.
    // Reminders added earlier are there when the panel is built.
    ReminderListPanel& open()
    {
        panel = std::make_unique<ReminderListPanel>(window.services, reminders, links, &area);
        return *panel;
    }

    // Rows and columns count from 1 here, while Listed() counts from 0.
    QString cell(int row, int column) const { return panel->List().CellText(row, column); }
    QList<int32_t> listedIds() const
    {
        QList<int32_t> ids;
        for (const ReminderRecord& r : panel->Listed())
            ids.append(r.id);
        return ids;
    }
    void select(int32_t id) { panel->List().SetSelectedId(id); }

    QTemporaryDir dir;
    QString path;
    ManualClock clock{ At(2024, 6, 1, 8) };
    uitest::WindowRig window;
    PanelArea area;
    ReminderManager reminders{ clock };
    RecordingLinks links;
    std::unique_ptr<ReminderListPanel> panel;
    QStringList shown;
    bool confirm = true;
};

} // namespace

// Apart from the shared skin, the cases have nothing in common: each starts with a new rig and an
// empty reminder file.
class ReminderListPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_skin = uitest::DefaultSkinSession();
        QVERIFY(m_skin);
    }

    void rowsInBothStylesCutTitleAndTypeAndShowTheState()
    {
        Rig rig(*m_skin);
        // Both title and type are longer than their columns allow, so that each style has to
        // shorten them.
        const int32_t longTitle = rig.add(QString(200, u'a'), At(2024, 6, 3, 9, 30), ReminderKind::Weekly,
            QStringLiteral("一个很长的类型名称超过十六字节"));
        // Added second but with the earliest start, so the expected order differs from the order
        // of adding.
        const int32_t twoLines = rig.add(QStringLiteral("第一行\n第二行"), At(2024, 6, 2, 7));
        const int32_t paused = rig.add(QStringLiteral("暂停的"), At(2024, 6, 4));
        QCOMPARE(rig.reminders.SetStatus(paused, 1), 1);
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();

        // Ordered by start.
        QCOMPARE(rig.listedIds(), (QList<int32_t>{ twoLines, longTitle, paused }));
        // A title of two lines shows its first line only, without dots.
        QCOMPARE(rig.cell(1, 6), QStringLiteral("第一行"));
        QCOMPARE(rig.cell(2, 2), QStringLiteral("2024-06-03"));
        QCOMPARE(rig.cell(2, 3), QStringLiteral("09:30:00"));
        QCOMPARE(rig.cell(2, 4), QStringLiteral("每周"));
        // Eight characters remain. At two bytes for a Chinese character that makes the sixteen
        // bytes the sample text speaks of.
        QCOMPARE(rig.cell(2, 5), QStringLiteral("一个很长的类型名..."));
        // Of 200 letters 76 are kept, followed by three dots.
        QCOMPARE(rig.cell(2, 6), QString(76, u'a') + QStringLiteral("..."));
        for (int row = 1; row <= 3; ++row) {
            const ReminderRecord& r = panel.Listed()[row - 1];
            const QImage expected = ReminderStatePicture(rig.reminders.ReminderState(r));
            // A null QImage has the cache key 0, so this checks that a picture was set. The next
            // check compares its size, not its pixels.
            QCOMPARE(rig.panel->List().Canvas()->ObjectImage(panel.List().CellElement(row, 1)).cacheKey() != 0, true);
            QCOMPARE(rig.panel->List().Canvas()->ObjectImage(panel.List().CellElement(row, 1)).size(), expected.size());
        }
        // The paused row is last and must have a different state from the first, active row.
        QVERIFY(rig.reminders.ReminderState(panel.Listed()[2]) != rig.reminders.ReminderState(panel.Listed()[0]));

        // Setting the style on the program state is enough: the open panel rebuilds its list
        // without a further call.
        rig.window.state.SetListStyle(ProgramState::MultiLineStyle);
        QCOMPARE(panel.List().Columns(), 5);
        QCOMPARE(rig.cell(1, 2), QStringLiteral("第一行"));
        // This style cuts later: 118 letters of the title remain here, and ten Chinese characters
        // of the type below.
        QCOMPARE(rig.cell(2, 2), QString(118, u'a') + QStringLiteral("..."));
        QCOMPARE(rig.cell(2, 3), QStringLiteral("2024-06-03 09:30:00"));
        QCOMPARE(rig.cell(2, 5), QStringLiteral("一个很长的类型名称超..."));
    }

    // The three reminders differ in title and repeat kind, so each search below has its own
    // expected set.
    void searchesListOnlyMatchesAndRefreshListsAll()
    {
        Rig rig(*m_skin);
        const int32_t meeting = rig.add(QStringLiteral("周一例会"), At(2024, 6, 3), ReminderKind::Weekly);
        const int32_t call = rig.add(QStringLiteral("打电话"), At(2024, 6, 4), ReminderKind::Daily);
        const int32_t lunar = rig.add(QStringLiteral("外婆生日"), At(2024, 6, 5), ReminderKind::LunarYearly);
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();

        // The searches run one after another on the same panel. The second finds three reminders
        // after the first found one, which proves that a search covers the whole list and not the
        // last result.
        const struct
        {
            const char16_t* field;
            const char16_t* word;
            QList<int32_t> found;
        } cases[] = {
            { u"提醒内容", u"电话 content", { call } },
            { u"提醒方式", u"每", { meeting, call, lunar } },
            { u"提醒方式", u"农历", { lunar } },
            { u"提醒方式", u"每周", { meeting } },
            { u"提醒类型", u"普通", { meeting, call, lunar } },
            { u"提醒标题", u"会", { meeting } },
        };
        // A word matches anywhere in the field. The lunar yearly reminder is found by both 每 and
        // 农历, as the name of its kind contains the two.
        for (const auto& c : cases) {
            panel.ChooseField(QString::fromUtf16(c.field));
            // Choosing a field empties the search box, so the word must be set afterwards.
            QVERIFY(panel.SearchBox()->text().isEmpty());
            panel.SearchBox()->setText(QString::fromUtf16(c.word));
            panel.Search();
            QCOMPARE(rig.listedIds(), c.found);
            // isHidden reads the button's own state; isVisible would be false as long as the area
            // around it is not shown.
            QVERIFY(!panel.RefreshButton()->isHidden());
            QVERIFY(!panel.ClearButton()->isHidden());
        }

        // Clearing empties the word and hides the clear button, but the last result stays listed
        // until Refresh.
        panel.ClearSearch();
        QVERIFY(panel.ClearButton()->isHidden());
        QCOMPARE(rig.listedIds(), (QList<int32_t>{ meeting }));
        // With no word the panel asks for one, naming the field chosen last, and leaves the list
        // as it was.
        panel.Search();
        QCOMPARE(rig.shown, QStringList{ QStringLiteral("请输入要查询的提醒标题！") });
        QCOMPARE(rig.listedIds(), (QList<int32_t>{ meeting }));

        panel.Refresh();
        QCOMPARE(rig.listedIds(), (QList<int32_t>{ meeting, call, lunar }));
        QVERIFY(panel.RefreshButton()->isHidden());
    }

    void deleteAsksThenRemovesRowAndClampsThePage()
    {
        Rig rig(*m_skin);
        QList<int32_t> ids;
        // The starts run from 1 to 25 June, so the reminder added last is also the last row.
        for (int i = 0; i < 25; ++i)
            ids.append(rig.add(QStringLiteral("提醒%1").arg(i), At(2024, 6, 1 + i)));
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();
        const int rows = panel.List().RowsPerPage();
        // A first row far past the end must be pulled back to the last full page.
        panel.DrawPage(1000);
        // With 20 rows to a page, for example, the last page would start at row 6 and show rows 6
        // to 25.
        const int last = 25 - rows + 1;
        QCOMPARE(panel.FirstRow(), last);

        rig.select(ids.last());
        // Declining comes first and must leave the list at 25 entries.
        rig.confirm = false;
        panel.Delete();
        QCOMPARE(rig.shown, QStringList{ QStringLiteral("是否真的要删除选中的提醒？") });
        QCOMPARE(panel.Listed().size(), 25);

        rig.confirm = true;
        panel.Delete();
        QCOMPARE(panel.Listed().size(), 24);
        QVERIFY(!rig.listedIds().contains(ids.last()));
        // The count and the lookup below show that the reminder has left the manager too, not just
        // the panel's list.
        QCOMPARE(rig.reminders.CountReminders(), 24);
        // FindCached answers a position counted from 1, so 0 means not found.
        QCOMPARE(rig.reminders.FindCached(ids.last()), 0);
        // With 24 reminders left, the last full page starts one row earlier.
        QCOMPARE(panel.FirstRow(), last - 1);
        // The deleted row is no longer selected, which is why the next Delete asks for a selection
        // and not for confirmation.
        QCOMPARE(panel.SelectedId(), 0);

        rig.shown.clear();
        panel.Delete();
        QCOMPARE(rig.shown, QStringList{ QStringLiteral("请选择要删除的记录！") });
    }

    // Works through one set of rights after another on the same panel, so the count of password
    // requests adds up from step to step.
    void passwordRulesComeBeforeTheQuestions()
    {
        Rig rig(*m_skin);
        const int32_t id = rig.add(QStringLiteral("受保护"), At(2024, 6, 3));
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();
        rig.select(id);

        // Delete right set: the password panel, no question, nothing deleted.
        rig.window.state.SetPermissions({ 0, 0, 0, 1, 0, 0 });
        panel.Delete();
        QCOMPARE(rig.links.passwordPanels, 1);
        QVERIFY(rig.shown.isEmpty());
        // The command's name is left in the login state, where the password panel can find what it
        // is being asked for.
        QCOMPARE(rig.window.state.Login().currentSection, QStringLiteral("删除提醒"));
        QCOMPARE(rig.reminders.CountReminders(), 1);

        // A copy adds a reminder: the add right alone asks for it, and the copy follows the password.
        rig.window.state.SetPermissions({ 0, 1, 0, 0, 0, 0 });
        panel.Copy();
        QCOMPARE(rig.links.passwordPanels, 2);
        QVERIFY(rig.links.editors.isEmpty());
        // Stands in for a correct password: the flag is set directly, as no real password panel
        // exists here.
        rig.window.state.Login().sectionVerified = true;
        // The copy is still waiting for its password, so this call carries it out and opens the
        // editor in Copy mode. The next Change() is an ordinary change again.
        panel.Change();
        QCOMPARE(rig.links.editors.size(), 1);
        QCOMPARE(rig.links.editors.first().first, ReminderListLinks::EditorMode::Copy);
        QCOMPARE(rig.links.editors.first().second, id);

        // With only the add right a change opens at once; add asks.
        panel.Change();
        QCOMPARE(rig.links.editors.last().first, ReminderListLinks::EditorMode::Change);
        // The password given for the copy does not cover this later command, so the count rises to
        // 3.
        panel.Add();
        QCOMPARE(rig.links.passwordPanels, 3);

        // Logged in: nothing asks.
        rig.window.state.SetLoggedIn(true);
        panel.Add();
        QCOMPARE(rig.links.editors.last().first, ReminderListLinks::EditorMode::New);
        // The count has not moved since the login.
        QCOMPARE(rig.links.passwordPanels, 3);
    }

    void pauseAndResumeWriteTheStateAndAFailureSaysSo()
    {
        Rig rig(*m_skin);
        const int32_t id = rig.add(QStringLiteral("状态"), At(2024, 6, 3));
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();
        rig.select(id);
        // Looks the row up on every call, because each command may change the record in the list.
        const auto stateOf = [&] { return rig.reminders.ReminderState(panel.Listed().first()); };
        const int32_t activeState = stateOf();

        panel.SetPaused();
        QCOMPARE(panel.Listed().first().txzt, 1);
        QVERIFY(stateOf() != activeState);
        // Reloads from the file, so that the next check proves the pause was written and not
        // merely set in memory.
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        QCOMPARE(rig.reminders.cache().first().txzt, 1);
        // Selected again after the reload, so that the command has its row whatever the reload did
        // to the selection.
        rig.select(id);
        panel.SetActive();
        QCOMPARE(panel.Listed().first().txzt, 0);
        QVERIFY(rig.shown.isEmpty());

        rig.select(id);
        // Deletes the row directly in the file. The panel still lists it, so the command runs and
        // finds nothing to update.
        QCOMPARE(rig.reminders.ExecuteSql(QStringLiteral("delete from txsj where id=?"), { id }), 1);
        panel.SetPaused();
        QCOMPARE(rig.shown, QStringList{ QStringLiteral("设置提醒状态失败，可能该提醒已删除！") });
    }

    // Covers three courses of one command: nothing selected, a successful move, and a move whose
    // delete fails after the note was written.
    void moveToNotesTakesTheWholeContentAndUndoesTheNoteWhenTheDeleteFails()
    {
        Rig rig(*m_skin);
        ReminderRecord r;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = At(2024, 6, 3);
        r.txbt = QStringLiteral("移到记事");
        // Long and in two paragraphs, so that a shortened or one-line version of the content would
        // be noticed in the note.
        r.txnr = QString(300, u'长') + QStringLiteral("\r\n第二段");
        QCOMPARE(rig.reminders.SaveReminder(r), 1);
        const int32_t kept = rig.add(QStringLiteral("留下"), At(2024, 6, 4));
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();
        // Logged in, so that no password request comes between the command and its result.
        rig.window.state.SetLoggedIn(true);

        panel.MoveToNotes();
        QCOMPARE(rig.shown, QStringList{ QStringLiteral("请先选择要移到记事管理的提醒！") });

        rig.select(r.id);
        panel.MoveToNotes();
        QCOMPARE(rig.links.notes, QStringList{ r.txbt + u'|' + r.txnr });
        // The id answered by InsertNote is passed on, so that the new note can be shown.
        QCOMPARE(rig.links.shownNotes, QList<int32_t>{ 7 });
        QCOMPARE(rig.listedIds(), QList<int32_t>{ kept });
        QCOMPARE(rig.reminders.CountReminders(), 1);

        // The reminder cannot be deleted: the note goes again and both lists stay.
        rig.shown.clear();
        rig.select(kept);
        // Closes the store between writing the note and deleting the reminder, so the delete is
        // bound to fail.
        rig.links.beforeNoteAnswer = [&rig] { rig.reminders.CloseStore(); };
        panel.MoveToNotes();
        QCOMPARE(rig.links.removedNotes, QList<int32_t>{ 7 });
        QCOMPARE(rig.shown.last(), QStringLiteral("移动提醒到记事本失败！"));
        QCOMPARE(rig.listedIds(), QList<int32_t>{ kept });
        // Position 1: the reminder is still in the manager's cache and not just in the panel's
        // list.
        QCOMPARE(rig.reminders.FindCached(kept), 1);
    }

    void notLoggedInTheMoveAsksForThePasswordWithTheOnceOption()
    {
        Rig rig(*m_skin);
        const int32_t id = rig.add(QStringLiteral("移动"), At(2024, 6, 3));
        QCOMPARE(rig.reminders.LoadReminders(), 1);
        ReminderListPanel& panel = rig.open();
        rig.select(id);
        panel.MoveToNotes();
        // The request for the password replaces the move: no note has been written yet.
        QCOMPARE(rig.links.passwordPanels, 1);
        QVERIFY(rig.links.notes.isEmpty());
        QCOMPARE(rig.window.state.Login().currentSection, QStringLiteral("移动提醒到记事管理"));
        // This command also switches on the option to enter the password only once.
        QVERIFY(rig.window.state.Login().onlyOnce);
    }

    void savesElsewhereJoinTheList()
    {
        Rig rig(*m_skin);
        // Opened over an empty file, and LoadReminders is not called afterwards, so the row can
        // only arrive through the panel following the manager's saves.
        ReminderListPanel& panel = rig.open();
        QCOMPARE(panel.Listed().size(), 0);
        const int32_t id = rig.add(QStringLiteral("新提醒"), At(2024, 6, 3));
        QCOMPARE(rig.listedIds(), QList<int32_t>{ id });
        QCOMPARE(rig.cell(1, 6), QStringLiteral("新提醒"));
        // The editor's own append after the save does not list it twice.
        panel.appendListedReminder(rig.reminders.cache().first());
        // The id is already listed, so the count stays at 1.
        QCOMPARE(panel.listedCount(), 1);
    }

private:
    std::unique_ptr<SkinSession> m_skin;
};

QTEST_MAIN(ReminderListPanelTest)
#include "ReminderListPanelTest.moc"
