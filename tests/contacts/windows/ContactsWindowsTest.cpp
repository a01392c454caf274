/*
 * Drives the address book panel and its contact editor as a user would, against a real encrypted
 * data file made anew in a temporary folder for each test. A rig fills the table directly, then
 * builds the panel, which reads those rows; an editor is given the same database link and the
 * panel, so what it saves also shows in the panel's list. Message boxes are answered in code: a
 * test sets the reply before the click that asks, then reads back the recorded texts. The clock
 * and the skin session are shared by the tests.
 */
#include "DefaultSkinSession.h"
#include "MessageAnswers.h"
#include "PanelHost.h"
#include "WindowRig.h"

#include "contacts/windows/ContactEditor.h"
#include "contacts/windows/ContactsPanel.h"

#include "base/Clock.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactTableColumns.h"
#include "state/ProgramState.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "ui/PictureButton.h"
#include "ui/list/DrawnListDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

using namespace tavrin;

namespace {

const QString Key = QStringLiteral("test-key");

// A contacts file of its own, the services, a main window stand-in and the panel in it.
struct ContactsRig
{
    // The data file must be created before it can be opened, with the same key, and the recordset
    // attaches only to an open connection; these calls return 1 on success. The style is set last
    // but still ahead of open(), so the panel is built with it in place.
    ContactsRig(SkinSession& session, const Clock& clock, int style)
        : rig(session, clock)
        , host(session)
        , answers(rig.messages)
    {
        const QString path = dir.filePath(QStringLiteral("txl6.dat"));
        QVERIFY(CreateDataFile(path, Key, ContactTable::Layout) == 1);
        QVERIFY(link.connection.open(path, Key) == 1);
        QVERIFY(link.recordset.attach(link.connection) == 1);
        rig.state.SetListStyle(style);
    }

    // Call this after the rows a test wants to start with, because add() goes round the panel.
    // Nothing here deletes the panel; it is handed the host's area to live in.
    ContactsPanel& open()
    {
        panel = new ContactsPanel(rig.services, link, host.area);
        return *panel;
    }

    // Writes straight to the table and returns the new row's id, which the tests use to select,
    // read or delete it. The name code, gender and remarks are left unset.
    int32_t add(const QString& name, const QString& group = QStringLiteral("朋友"))
    {
        ContactRecord contact;
        contact.xm = name;
        contact.fz = group;
        contact.sr = DateTime::fromParts(1990, 1, 1);
        return ContactTable::Insert(link, contact, DateTime::fromParts(2024, 3, 5));
    }

    // Gives the panel's held records in list order, not the table's, so a search narrows it. It
    // needs open() first, as the panel pointer is null until then.
    QStringList listedNames() const
    {
        QStringList names;
        for (const ContactRecord& contact : panel->Contacts())
            names << contact.xm;
        return names;
    }

    // The order of these members matters: they are destroyed from the bottom up, so the host goes
    // before the services and the link its panel uses, and the link goes before the folder that
    // holds its file is removed.
    QTemporaryDir dir;
    DbLink link;
    uitest::WindowRig rig;
    uitest::PanelHost host;
    uitest::MessageAnswers answers;
    ContactsPanel* panel = nullptr;
};

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

class ContactsWindowsTest : public QObject
{
    Q_OBJECT

private:
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 30, 0)};
    // Made once in initTestCase and lent to each rig by reference, so it has to outlive them all.
    std::unique_ptr<SkinSession> m_session;

private slots:
    void initTestCase()
    {
        m_session = uitest::DefaultSkinSession();
        QVERIFY(m_session);
    }

    // Widths are counted in bytes, a letter taking one and a Chinese character two. A character
    // that would only half fit is dropped whole. In the multi-line style the prefix before the
    // value doesn't count towards the width.
    void rowsCutEachValueToItsBytes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        const int single = ProgramState::SingleLineStyle;
        const int multi = ProgramState::MultiLineStyle;
        QTest::newRow("15 letters keep 14") << single << QStringLiteral("abcdefghijklmno") << QString() << 2
                                            << QStringLiteral("abcdefghijklmn");
        QTest::newRow("seven characters stay whole")
            << single << Text(u"一二三四五六七") << QString() << 2 << Text(u"一二三四五六七");
        // 1 + 7 × 2 = 15 bytes against 14: cutting at 14 would split the last character, so 13
        // bytes remain.
        QTest::newRow("a letter and seven characters lose one")
            << single << Text(u"a一二三四五六七") << QString() << 2 << Text(u"a一二三四五六");
        // Nine characters are 18 bytes, so the ninth goes and eight fill the 16 exactly.
        QTest::newRow("group in 16 bytes") << single << QStringLiteral("x") << Text(u"一二三四五六七八九") << 3
                                           << Text(u"一二三四五六七八");
        // The letter and nine characters take 19 bytes; the tenth would bring it to 21, and it is
        // left out.
        QTest::newRow("multi-line name after its prefix")
            << multi << Text(u"a一二三四五六七八九十") << QString() << 2 << Text(u"姓名：a一二三四五六七八九");
        QTest::newRow("multi-line group in 12 bytes")
            << multi << QStringLiteral("x") << Text(u"朋友同事同学家人") << 6 << Text(u"分组：朋友同事同学");
    }

    void rowsCutEachValueToItsBytes()
    {
        QFETCH(int, style);
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(int, column);
        QFETCH(QString, shown);
        ContactsRig r(*m_session, m_clock, style);
        r.add(name, group);
        ContactsPanel& panel = r.open();
        // Rows count from 1. The row's texts start with column 2, so column 6 is at index 4, while
        // CellText takes the column number itself. Both are checked, so the prepared texts and the
        // drawn list can't drift apart.
        QCOMPARE(panel.RowTexts(1).at(column - 2), shown);
        QCOMPARE(panel.List().CellText(1, column), shown);
    }

    void searchListsMatchesInNameOrderAndRefreshListsAll()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        for (const char16_t* name : {u"赵六", u"张三", u"李四", u"张伟", u"阿明"})
            r.add(Text(name));
        ContactsPanel& panel = r.open();
        // The order follows the names' full readings, not their initials: sorted by code, 赵六 (zl)
        // would come before 张三 (zs).
        const QStringList all{Text(u"阿明"), Text(u"李四"), Text(u"张三"), Text(u"张伟"), Text(u"赵六")};
        QCOMPARE(r.listedNames(), all);

        // An empty box only brings up the message and leaves the list as it was.
        panel.Search();
        QCOMPARE(r.answers.texts, QStringList{Text(u"请输入要查询的联系人姓名！")});
        QCOMPARE(r.listedNames(), all);

        panel.SearchBox()->setText(Text(u"张"));
        QVERIFY(panel.IsClearShown());
        // Return in the box must start the same search as calling Search(). The refresh button
        // appears with the results, whereas the clear button was there as soon as the box had
        // text.
        QTest::keyClick(panel.SearchBox(), Qt::Key_Return);
        QCOMPARE(r.listedNames(), (QStringList{Text(u"张三"), Text(u"张伟")}));
        QVERIFY(panel.IsRefreshShown());

        // The search text goes to LIKE as typed: % matches every name.
        panel.SearchBox()->setText(QStringLiteral("%"));
        panel.Search();
        QCOMPARE(r.listedNames(), all);

        panel.SearchBox()->setText(Text(u"张"));
        panel.Search();
        // Clearing empties the box but keeps the two matches listed; only RefreshSearch brings
        // back all five names and hides its own button.
        panel.ClearSearch();
        QVERIFY(panel.SearchBox()->text().isEmpty());
        QVERIFY(!panel.IsClearShown());
        QCOMPARE(r.listedNames().size(), 2);
        panel.RefreshSearch();
        QVERIFY(!panel.IsRefreshShown());
        QCOMPARE(r.listedNames(), all);
    }

    // Three passes over one button: nothing selected gives a hint, No changes neither list nor
    // table, and Yes removes the row from both.
    void deleteAsksWithTheNameAndOnlyYesDeletes()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        r.add(Text(u"李四"));
        const int32_t id = r.add(Text(u"张三"));
        ContactsPanel& panel = r.open();

        panel.DeleteButton()->click();
        QCOMPARE(r.answers.texts.last(), Text(u"请选择要删除的记录！"));

        panel.List().SetSelectedId(id);
        // The reply has to be set before the click, since the question is asked and answered
        // within it.
        r.answers.answer(false);
        panel.DeleteButton()->click();
        QCOMPARE(r.answers.texts.last(), Text(u"是否真的要删除选中的联系人？"));
        QCOMPARE(r.answers.notes.last(), Text(u"张三"));
        QCOMPARE(r.listedNames().size(), 2);
        QVERIFY(ContactTable::ReadById(r.link, id));

        r.answers.answer(true);
        panel.DeleteButton()->click();
        QCOMPARE(r.listedNames(), QStringList{Text(u"李四")});
        QVERIFY(!ContactTable::ReadById(r.link, id));
        // An id of 0 means no selection; the deleted id must not linger for the next click.
        QCOMPARE(panel.SelectedId(), 0);
    }

    void deletingOnTheLastPageStaysOnTheNewLastPage()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::MultiLineStyle);
        QList<int32_t> ids;
        // The zero padding makes name order equal insertion order (c02 before c10), so the last id
        // is the last row listed.
        for (int i = 0; i < 25; ++i)
            ids << r.add(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
        ContactsPanel& panel = r.open();
        QCOMPARE(panel.RowsPerPage(), 10);
        // The last page is kept full: its first row is 25 - 10 + 1 = 16. After one delete it is 24
        // - 10 + 1 = 15, and a panel standing at 16 has to move back to 15.
        QCOMPARE(panel.LastFirstRow(), 16);
        panel.ShowPage(16);
        panel.List().SetSelectedId(ids.last());
        panel.DeleteButton()->click();
        QCOMPARE(panel.FirstRow(), 15);
        QCOMPARE(panel.LastFirstRow(), 15);
    }

    void addingStoresTheRowAndLeavesTheEditorOpenAndEmpty()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        r.add(Text(u"李四"));
        ContactsPanel& panel = r.open();
        // Declared after the rig, so the editor is destroyed before its parent window and the
        // panel it refers to.
        ContactEditor editor(r.rig.services, r.link, panel, &r.host.window);
        // An id of 0 opens the editor for a new contact, with the default group and gender filled
        // in.
        QVERIFY(editor.Load(0));
        QCOMPARE(editor.Title(), Text(u"添加联系人"));
        QCOMPARE(editor.windowTitle(), Text(u"添加联系人"));
        QCOMPARE(editor.size(), QSize(900, 546));
        QCOMPARE(editor.Box(Text(u"分组框"))->text(), Text(u"朋友"));
        QCOMPARE(editor.Box(Text(u"性别框"))->text(), Text(u"男"));

        editor.Box(Text(u"姓名框"))->setText(Text(u"张三2"));
        editor.Box(Text(u"分组框"))->setText(Text(u"同学"));
        editor.Box(Text(u"性别框"))->setText(Text(u"女"));
        editor.Box(Text(u"生日_年框"))->setText(QStringLiteral("2012"));
        editor.Box(Text(u"生日_月框"))->setText(QStringLiteral("2"));
        // February 2012 has 29 days, so day 31 is stored as the 29th instead of being refused or
        // running on into March.
        editor.Box(Text(u"生日_日框"))->setText(QStringLiteral("31"));
        editor.Box(Text(u"手机框"))->setText(QStringLiteral("13800000000"));
        editor.Remarks()->setPlainText(QStringLiteral("it's here"));
        editor.Save();
        QVERIFY(r.answers.texts.isEmpty());

        // The name given here matches part of a name, which is how 张三 finds 张三2.
        const ContactList stored = ContactTable::Load(r.link, Text(u"张三"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].xmdm, QStringLiteral("zs2"));
        QCOMPARE(stored[0].fz, Text(u"同学"));
        QCOMPARE(stored[0].xb, Text(u"女"));
        QCOMPARE(stored[0].sr, DateTime::fromParts(2012, 2, 29));
        QCOMPARE(stored[0].bz, QStringLiteral("it's here"));
        QCOMPARE(r.listedNames(), (QStringList{Text(u"李四"), Text(u"张三2")}));
        // 张三2 sorts after 李四, so the panel's last record must be the new one, with the id the
        // table gave it.
        QCOMPARE(panel.Contacts().last().id, stored[0].id);

        // Open and empty for the next one; the group stays and is now in the list.
        QVERIFY(editor.Box(Text(u"姓名框"))->text().isEmpty());
        QVERIFY(editor.Box(Text(u"手机框"))->text().isEmpty());
        QVERIFY(editor.Remarks()->toPlainText().isEmpty());
        QCOMPARE(editor.Box(Text(u"分组框"))->text(), Text(u"同学"));
        QCOMPARE(editor.Box(Text(u"生日_月框"))->text(), QStringLiteral("01"));
        QVERIFY(editor.Groups().contains(Text(u"同学")));
    }

    void theSameNameAsksAndNoAddsNothing()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        r.add(Text(u"张三"));
        ContactsPanel& panel = r.open();
        ContactEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(0));
        // No must leave the name in its box, because the second Save further down relies on it to
        // ask again and, on Yes, add the duplicate.
        r.answers.answer(false);
        editor.Box(Text(u"姓名框"))->setText(Text(u"张三"));
        editor.Save();
        QCOMPARE(r.answers.texts, QStringList{Text(u"已有相同名字的联系人，是否继续添加？")});
        QCOMPARE(ContactTable::Load(r.link).size(), 1);
        QCOMPARE(editor.Box(Text(u"姓名框"))->text(), Text(u"张三"));

        r.answers.answer(true);
        editor.Save();
        QCOMPARE(ContactTable::Load(r.link).size(), 2);
        QCOMPARE(r.listedNames().size(), 2);
    }

    // Two contacts already share the name, yet saving one of them under its own name raises no
    // question. The question belongs to adding, or to a changed name.
    void changingWithoutRenamingNeverAsksAndCloses()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        r.add(Text(u"张三"));
        const int32_t id = r.add(Text(u"张三"));
        ContactsPanel& panel = r.open();
        ContactEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(id));
        QCOMPARE(editor.Title(), Text(u"修改联系人"));
        // Shown first, because a window that was never shown would pass the check for being closed
        // anyway.
        editor.show();
        editor.Box(Text(u"电话框"))->setText(QStringLiteral("010-1234"));
        editor.Save();
        QVERIFY(r.answers.texts.isEmpty());
        QVERIFY(!editor.isVisible());
        QCOMPARE(ContactTable::ReadById(r.link, id)->dh, QStringLiteral("010-1234"));
        // The panel's own copy of the record must change too, not just the table row.
        const auto held = std::find_if(panel.Contacts().begin(), panel.Contacts().end(),
                                       [id](const ContactRecord& c) { return c.id == id; });
        QCOMPARE(held->dh, QStringLiteral("010-1234"));
    }

    void changingAContactThatIsGoneFailsAndKeepsTheTexts()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        const int32_t id = r.add(Text(u"张三"));
        ContactsPanel& panel = r.open();
        ContactEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(id));
        editor.show();
        // The row disappears after the editor has loaded it, so Save finds nothing to change. The
        // editor then stays open with the typed text, and a second editor can't load that id at
        // all.
        QCOMPARE(ContactTable::Delete(r.link, id), 1);
        editor.Box(Text(u"电话框"))->setText(QStringLiteral("010-1234"));
        editor.Save();
        QCOMPARE(r.answers.texts, QStringList{Text(u"修改联系人信息失败！")});
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.Box(Text(u"电话框"))->text(), QStringLiteral("010-1234"));

        ContactEditor again(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(!again.Load(id));
        QCOMPARE(r.answers.texts.last(), Text(u"读取联系人数据失败，可能该记录已删除！"));
    }

    void enterWalksTheBoxesInOrder()
    {
        ContactsRig r(*m_session, m_clock, ProgramState::SingleLineStyle);
        ContactsPanel& panel = r.open();
        ContactEditor editor(r.rig.services, r.link, panel, &r.host.window);
        QVERIFY(editor.Load(0));
        editor.show();
        // Without an active window Qt reports no focus widget, and the walk below would use a null
        // pointer.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        const QStringList order{
            Text(u"姓名框"),     Text(u"分组框"),     Text(u"性别框"),     Text(u"生日_年框"),  Text(u"生日_月框"),
            Text(u"生日_日框"),  Text(u"QQ框"),       Text(u"MSN框"),      Text(u"电话框"),     Text(u"手机框"),
            Text(u"传真框"),     Text(u"电子邮箱框"), Text(u"账号框"),     Text(u"开户名框"),   Text(u"开户银行框"),
            Text(u"邮编框"),     Text(u"家庭地址框"), Text(u"公司名称框"), Text(u"部门名称框"), Text(u"职务名称框"),
            Text(u"公司电话框"), Text(u"公司传真框"), Text(u"公司地址框"), Text(u"备注框")};
        // The birthday boxes sit in their frame at (105, 106), with no calendar button.
        QCOMPARE(editor.Box(Text(u"生日_年框"))->mapTo(&editor, QPoint(0, 0)), QPoint(108, 107));
        QCOMPARE(editor.Box(Text(u"生日_日框"))->mapTo(&editor, QPoint(0, 0)), QPoint(225, 107));
        QVERIFY(!editor.findChild<PictureButton*>(QStringLiteral("月历下拉按钮")));
        editor.Box(order.first())->setFocus();
        QStringList walked{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            // The key goes to whichever box has the focus. One that keeps it would be listed twice
            // and fail the comparison. With 24 boxes there are 23 presses, so the last box gets
            // none.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, order);
    }
};

QTEST_MAIN(ContactsWindowsTest)
#include "ContactsWindowsTest.moc"
