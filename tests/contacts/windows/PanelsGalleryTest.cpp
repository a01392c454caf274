// Screenshots of the address book and the notebook for review: both panels in both list
// styles inside a main window stand-in, and both editors (panels-*.png in the build folder;
// "@2x" when run at a device pixel ratio of 2).
#include "DefaultSkinSession.h"
#include "PanelHost.h"
#include "WindowRig.h"

#include "contacts/windows/ContactEditor.h"
#include "contacts/windows/ContactsPanel.h"
#include "notes/windows/NoteEditor.h"
#include "notes/windows/NotesPanel.h"

#include "base/Clock.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactTableColumns.h"
#include "notes/NoteTable.h"
#include "notes/NoteTableColumns.h"
#include "state/ProgramState.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace tavrin;

namespace {

const QString Key = QStringLiteral("gallery-key");

// Creates, opens and attaches in that order, each step needing the one before; the first that
// doesn't return 1 ends the chain and gives false.
bool OpenFile(DbLink& link, const QString& path, const TableLayout& layout)
{
    return CreateDataFile(path, Key, layout) == 1 && link.connection.open(path, Key) == 1
        && link.recordset.attach(link.connection) == 1;
}

// Some people have no phone or address, so the pictures also show rows with empty values. Gender,
// mailbox and birthday are the same for all.
void SeedContacts(DbLink& link)
{
    const struct
    {
        const char16_t* name;
        const char16_t* group;
        const char* mobile;
        const char* phone;
        const char16_t* address;
    } people[] = {
        {u"张三", u"同学", "13800138000", "010-62345678", u"北京市海淀区中关村大街1号"},
        {u"李四", u"同事", "13912345678", "021-55551234", u"上海市浦东新区世纪大道100号"},
        {u"王五", u"朋友", "13700001111", "", u"广州市天河区"},
        {u"赵六", u"家人", "15000002222", "0755-8888666", u"深圳市南山区科技园"},
        {u"阿明", u"朋友", "18600003333", "", u""},
        {u"Anna Schmidt", u"同事", "+49 30 1234567", "+49 30 7654321", u"Berlin"},
    };
    for (const auto& p : people) {
        ContactRecord c;
        c.xm = QString::fromUtf16(p.name);
        c.fz = QString::fromUtf16(p.group);
        c.xb = QStringLiteral("男");
        c.sj = QString::fromLatin1(p.mobile);
        c.dh = QString::fromLatin1(p.phone);
        c.dz = QString::fromUtf16(p.address);
        c.yx = QStringLiteral("someone@example.com");
        c.sr = DateTime::fromParts(1990, 5, 17);
        ContactTable::Insert(link, c, DateTime::fromParts(2024, 3, 5));
    }
}

void SeedNotes(DbLink& link)
{
    // The days fall on both sides of the test clock's 5 March: two notes are dated before it and
    // two after. One title holds a line break, to show how a list row deals with it.
    const struct
    {
        const char16_t* title;
        const char16_t* type;
        int day;
    } notes[] = {
        {u"周末去超市买牛奶、面包和水果", u"购物", 2},
        {u"项目周会纪要\r\n第二行不显示", u"工作", 4},
        {u"读书笔记：《平凡的世界》第三部", u"读书", 9},
        {u"Call the plumber about the kitchen sink before Friday", u"普通记事", 12},
    };
    for (const auto& n : notes) {
        NoteRecord note;
        note.bt = QString::fromUtf16(n.title);
        // The content repeats the title, line break included.
        note.nr = note.bt;
        note.lx = QString::fromUtf16(n.type);
        note.jsdate = DateTime::fromParts(2024, 3, n.day);
        NoteTable::Insert(link, note, DateTime::fromParts(2024, 3, 5));
    }
}

} // namespace

class PanelsGalleryTest : public QObject
{
    Q_OBJECT

private:
    ManualClock m_clock{DateTime::fromParts(2024, 3, 5, 9, 30, 0)};
    std::unique_ptr<SkinSession> m_session;
    QDir m_out;
    QString m_suffix;
    // Declared ahead of the links so that it is destroyed after them: both files are closed before
    // their folder is removed.
    QTemporaryDir m_dir;
    DbLink m_contacts;
    DbLink m_notes;

    // Waits until the window is really on screen before taking the picture. The grab is in device
    // pixels, so at a ratio of 2 the image is twice the window's size each way, which the suffix
    // in the file name tells.
    void save(QWidget& window, const QString& name)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(m_out.filePath(name + m_suffix + QStringLiteral(".png"))));
    }

private slots:
    void initTestCase()
    {
        m_out = QDir(QStringLiteral(TAVRIN_SCREENSHOT_DIR));
        // Making the path "." creates the output folder itself, with any missing parents.
        QVERIFY(m_out.mkpath(QStringLiteral(".")));
        // Never shown; it only serves to read the device pixel ratio. A ratio such as 1.5 gets no
        // suffix.
        QWidget probe;
        m_suffix = probe.devicePixelRatioF() >= 2.0 ? QStringLiteral("@2x") : QString();
        m_session = uitest::DefaultSkinSession();
        QVERIFY(m_session);
        // Both files are filled once here and shared by the tests below, which only read them.
        QVERIFY(OpenFile(m_contacts, m_dir.filePath(QStringLiteral("txl6.dat")), ContactTable::Layout));
        QVERIFY(OpenFile(m_notes, m_dir.filePath(QStringLiteral("jsb6.dat")), NoteTable::Layout));
        SeedContacts(m_contacts);
        SeedNotes(m_notes);
    }

    void panels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("suffix");
        // The second value ends the file names, so this row gives panels-contacts-single-line.png
        // and panels-notes-single-line.png.
        QTest::newRow("single-line") << ProgramState::SingleLineStyle << QStringLiteral("single-line");
        QTest::newRow("multi-line") << ProgramState::MultiLineStyle << QStringLiteral("multi-line");
    }

    void panels()
    {
        QFETCH(int, style);
        QFETCH(QString, suffix);
        {
            // Each block has its own rig and host, gone before the next begins, so the notes panel
            // never shares a window with the contacts panel. The style is set before the panel is
            // built.
            uitest::WindowRig rig(*m_session, m_clock);
            rig.state.SetListStyle(style);
            uitest::PanelHost host(*m_session);
            auto* panel = new ContactsPanel(rig.services, m_contacts, host.area);
            panel->PaintSkin();
            // Selects by record id, not by position, so that the picture shows a highlighted row;
            // the seeding guarantees a second contact.
            panel->List().SetSelectedId(panel->Contacts().at(1).id);
            // The argument is the first row to show, not a page number.
            panel->ShowPage(1);
            panel->show();
            save(host.window, QStringLiteral("panels-contacts-") + suffix);
        }
        {
            uitest::WindowRig rig(*m_session, m_clock);
            rig.state.SetListStyle(style);
            uitest::PanelHost host(*m_session);
            auto* panel = new NotesPanel(rig.services, m_notes, host.area);
            panel->PaintSkin();
            panel->SearchBox()->setText(QStringLiteral("牛奶"));
            panel->CloseSearchBox();
            panel->show();
            save(host.window, QStringLiteral("panels-notes-") + suffix);
        }
    }

    // The panels are built because the editors need them, but only the editors are pictured. Each
    // editor is declared after the host, so it is destroyed before the window that is its parent.
    void editors()
    {
        uitest::WindowRig rig(*m_session, m_clock);
        uitest::PanelHost host(*m_session);
        auto* contacts = new ContactsPanel(rig.services, m_contacts, host.area);
        ContactEditor contactEditor(rig.services, m_contacts, *contacts, &host.window);
        // A stored contact gives filled boxes without typing, while the note editor starts with a
        // new note (id 0) and gets its texts set by hand.
        QVERIFY(contactEditor.Load(contacts->Contacts().at(0).id));
        save(contactEditor, QStringLiteral("panels-contact-editor"));

        auto* notes = new NotesPanel(rig.services, m_notes, host.area);
        NoteEditor noteEditor(rig.services, m_notes, *notes, &host.window);
        QVERIFY(noteEditor.Load(0));
        noteEditor.Box(QStringLiteral("标题框"))->setText(QStringLiteral("周末计划"));
        noteEditor.Content()->setPlainText(QStringLiteral("周六上午去图书馆，下午去公园散步。\n周日在家整理房间。"));
        save(noteEditor, QStringLiteral("panels-note-editor"));
    }
};

QTEST_MAIN(PanelsGalleryTest)
#include "PanelsGalleryTest.moc"
