/*
 * Converts generated old backup files into live data files and checks the stored rows, the counts
 * and the messages, for good files and for broken ones. SetUp creates and opens three live files
 * and gives them rows of their own, so the tests can see that new rows join old ones and that a
 * failure leaves those alone. The old files go through a real MdbToolsReader, and the outcome is
 * read back from the live tables as well as from the returned result. The helpers convert and
 * rowCount take the kind as a value, which lets the failure tests run one body over three kinds.
 */
#include "OldBackupFixtures.h"

#include "backup/oldversion/MdbToolsReader.h"
#include "backup/oldversion/OldBackupConversion.h"

#include "base/Clock.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactTableColumns.h"
#include "notes/NoteTable.h"
#include "notes/NoteTableColumns.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "store/BuiltInDatabase.h"
#include "store/DbConnection.h"
#include "store/DbRecordset.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace tavrin::test {
namespace {

// The data files are created, opened and reopened with this one value; all three steps have to
// agree on it.
const QString Key = QStringLiteral(u"※→←↑qbnrwy3↓§№");

QString text(const char16_t* t) { return QString::fromUtf16(t); }

QByteArray bytesOf(const QString& path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Live data files with a few rows of their own, the old backups converted into them through
// the real mdbtools helpers.
class OldBackupConversionTest : public ::testing::Test
{
public:
    // The rows made here are the base of later counts: two reminders, one contact and one note.
    // Twelve old reminders thus make 14, three contacts 4 and two notes 3. gtest skips the test
    // body when an ASSERT fails here.
    void SetUp() override
    {
        remindersPath = dir.filePath(QStringLiteral("tx6.dat"));
        contactsPath = dir.filePath(QStringLiteral("txl6.dat"));
        notesPath = dir.filePath(QStringLiteral("jsb6.dat"));
        ASSERT_EQ(CreateDataFile(remindersPath, Key, ReminderTable::Layout), 1);
        ASSERT_EQ(CreateDataFile(contactsPath, Key, ContactTable::Layout), 1);
        ASSERT_EQ(CreateDataFile(notesPath, Key, NoteTable::Layout), 1);
        ASSERT_EQ(reminders.OpenStore(remindersPath, Key), 1);
        ASSERT_EQ(contacts.open(contactsPath, Key), 1);
        ASSERT_EQ(notes.open(notesPath, Key), 1);
        for (const char16_t* title : {u"已有提醒一", u"已有提醒二"}) {
            ReminderRecord own;
            own.ksdate = own.jsdate = own.kstime = own.jstime = own.txdate = DateTime::fromParts(2024, 5, 1, 9);
            own.txbt = text(title);
            ASSERT_EQ(reminders.SaveReminder(own), 1);
        }
        ContactRecord own;
        own.xm = text(u"已有");
        ASSERT_EQ(contacts.execute(ContactTable::InsertStatement(), ContactTable::InsertParams(own, clock.now())), 1);
        NoteRecord note;
        note.bt = text(u"已有记事");
        ASSERT_EQ(notes.execute(NoteTable::InsertStatement(), NoteTable::InsertParams(note, clock.now())), 1);
    }

    QString oldFile(const QString& name, const QList<JetTable>& tables, const JetFileOptions& options = {}) const
    {
        return WriteOldBackup(dir.filePath(name), tables, options);
    }

    // One entry for the three conversions, each with the live store of its kind. The return after
    // the switch is reached only by a kind not listed in it.
    OldConversionResult convert(OldBackupKind kind, const QString& file)
    {
        switch (kind) {
        case OldBackupKind::Reminders: return conversion.ConvertReminders(file, reminders);
        case OldBackupKind::Contacts: return conversion.ConvertContacts(file, contacts);
        case OldBackupKind::Notes: return conversion.ConvertNotes(file, notes);
        }
        return {};
    }

    int rowCount(OldBackupKind kind)
    {
        // For reminders this choice has no effect, as their count comes from the manager before
        // the connection is used.
        DbConnection& connection = kind == OldBackupKind::Contacts ? contacts : notes;
        if (kind == OldBackupKind::Reminders) {
            return reminders.CountReminders();
        }
        DbRecordset rows;
        EXPECT_EQ(rows.attach(connection), 1);
        EXPECT_EQ(rows.openQuery(QStringLiteral("select count(*) as n from ") + OldBackupTexts::TableName(kind)), 1);
        return rows.readInt(u"n");
    }

    // The stored reminders in id order, as a fresh load reads them.
    ReminderList storedReminders()
    {
        // A second manager with its own cache reads the file, so rows that existed only in the
        // cache of the fixture's manager would be missing here. The contents are fetched one by
        // one by id and put into the copied list.
        ReminderManager fresh(clock);
        EXPECT_EQ(fresh.OpenStoreReadOnly(remindersPath, Key), 1);
        EXPECT_EQ(fresh.LoadReminders(), 1);
        ReminderList list = fresh.cache();
        for (ReminderRecord& r : list) {
            r.txnr = fresh.FetchContent(r.id);
        }
        return list;
    }

    QTemporaryDir dir;
    QString remindersPath;
    QString contactsPath;
    QString notesPath;
    // Fixed at noon on 1 June 2024, so an expected date in 2007 or 2008 can only have come from
    // the old file.
    ManualClock clock{DateTime::fromParts(2024, 6, 1, 12)};
    ReminderManager reminders{clock};
    DbConnection contacts;
    DbConnection notes;
    // Members are built in the order they are declared, so clock has to stay above reminders, and
    // reader above conversion, which are made from them.
    MdbToolsReader reader;
    OldBackupConversion conversion{reader};
};

TEST_F(OldBackupConversionTest, ADozenOldRemindersJoinTheOwnOnesWithTheirFields)
{
    const QList<OldCells> old = DozenOldReminders();
    const QString file = oldFile(QStringLiteral("old.TXBAK"), {OldReminderTable(old)}, {.pageKey = 0x2F00D1E5});

    const OldConversionResult result = conversion.ConvertReminders(file, reminders);

    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.added, 12);
    EXPECT_EQ(result.messages, QStringList{text(u"转换提醒数据成功！转换提醒数：12 个提醒")});
    EXPECT_EQ(reminders.cache().size(), 14);
    const ReminderList stored = storedReminders();
    ASSERT_EQ(stored.size(), 14);
    EXPECT_EQ(stored[0].txbt, text(u"已有提醒一"));
    for (int i = 0; i < 12; ++i) {
        // The own reminders have the indexes 0 and 1, so old row i is stored at 2 + i; the fixed
        // indexes further down follow the same rule, stored[7] being old row 5. std::get throws
        // when a cell holds another type, so all twelve old rows need a text in txbt and a moment
        // in ksdate.
        const ReminderRecord& r = stored[2 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.txbt, std::get<QString>(old[i][QStringLiteral("txbt")]));
        EXPECT_EQ(r.ksdate, std::get<DateTime>(old[i][QStringLiteral("ksdate")]));
        // kstime repeats the whole moment of ksdate, and txweek holds its weekday number as text.
        EXPECT_EQ(r.kstime, r.ksdate);
        EXPECT_EQ(r.txweek, QString::number(r.ksdate.weekday()));
        // The cache holds what the table holds.
        EXPECT_EQ(reminders.cache()[2 + i].id, r.id);
    }
    // The lunar ones became the lunar kinds with their lunar dates.
    const auto lunar = [](const ReminderRecord& r) {
        // Five fields in one tuple, so one comparison checks the kind together with its date
        // parts; txmonth and txdays are texts without leading zeros.
        return std::tuple(r.txfs, r.nlyear, r.txmonth, r.txdays, r.nlry);
    };
    EXPECT_EQ(lunar(stored[2]), std::tuple(6, 2009, QStringLiteral("8"), QStringLiteral("15"), 0));
    EXPECT_EQ(lunar(stored[5]), std::tuple(7, 2009, QStringLiteral("1"), QStringLiteral("30"), 0));
    EXPECT_EQ(lunar(stored[6]), std::tuple(8, 2009, QStringLiteral("5"), QStringLiteral("5"), 0));
    EXPECT_EQ(lunar(stored[4]), std::tuple(2, 2009, QStringLiteral("3"), QStringLiteral("3"), 0));
    // Texts that would break joined SQL arrive unchanged, long content whole.
    EXPECT_EQ(stored[3].txbt, text(u"It's 妈妈's 生日'); drop table txsj; --"));
    // 19 characters repeated 200 times, 3800 in all, with quotes and line breaks in each copy.
    EXPECT_EQ(stored[3].txnr, QString(text(u"第一行\r\n第二行 'quoted'\r\n")).repeated(200));
    EXPECT_EQ(stored[4].txyy, text(u"C:\\Music\\生日快乐.mp3"));
    EXPECT_EQ(stored[4].txwy, text(u"http://example.com/?a='1'"));
    // The cyclic one keeps its counter, limit and count mode; the forced shutdown is forced.
    const ReminderRecord& cyclic = stored[7];
    EXPECT_EQ(std::tuple(cyclic.txfs, cyclic.cfcs, cyclic.cfjs, cyclic.cfcsdw, cyclic.cfsj, cyclic.cfdw),
              std::tuple(5, 10, 4, 1, 2, 3));
    EXPECT_EQ(std::tuple(stored[8].txrw, stored[8].qzzx, stored[8].gjys), std::tuple(1, 1, 60));
    EXPECT_EQ(stored[2].qzzx, 0);
    EXPECT_EQ(std::tuple(stored[9].notxweek, stored[9].djsj), std::tuple(QStringLiteral("1-7"), 600));
    // NULL columns read as empty.
    EXPECT_EQ(std::tuple(stored[10].txnr, stored[10].txlx, stored[10].qzzx), std::tuple(QString(), QString(), 0));
}

TEST_F(OldBackupConversionTest, OldContactsJoinTheOwnOnesKeepingTheirLastChange)
{
    // The second contact has nothing but xm, to show that absent fields cause no failure and that
    // one of them, bz, reads as empty.
    const QList<OldCells> old{
        {{QStringLiteral("xm"), text(u"张三")},
         {QStringLiteral("fz"), text(u"同学")},
         {QStringLiteral("xb"), text(u"男")},
         {QStringLiteral("sr"), DateTime::fromParts(1980, 2, 29)},
         {QStringLiteral("QQ"), text(u"12345")},
         {QStringLiteral("MSN"), text(u"z@example.com")},
         {QStringLiteral("sj"), text(u"13800000000")},
         {QStringLiteral("dz"), text(u"O'Brien 路 1 号")},
         {QStringLiteral("bz"), text(u"第一行\r\n'第二行'")},
         {QStringLiteral("gxdate"), DateTime::fromParts(2008, 7, 8, 9, 10, 11)},
         {QStringLiteral("xmdm"), text(u"zs")}},
        {{QStringLiteral("xm"), text(u"李四")}},
        {{QStringLiteral("xm"), text(u"王五")}, {QStringLiteral("gsmc"), text(u"公司")}},
    };
    const OldConversionResult result
        = conversion.ConvertContacts(oldFile(QStringLiteral("c.txlbak"), {OldContactTable(old)}), contacts);

    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.messages, QStringList{text(u"转换通讯录数据成功！转换联系人数：3 个联系人")});
    DbRecordset rows;
    ASSERT_EQ(rows.attach(contacts), 1);
    ASSERT_EQ(rows.openQuery(QStringLiteral("select * from txlsj order by id")), 1);
    ASSERT_EQ(rows.rowCount(), 4);
    // openQuery leaves the recordset on the first row, the fixture's own contact. One step reaches
    // the first converted one, and ReadRows starts from the current row, which is why it returns 3
    // of the 4.
    rows.moveNext();
    EXPECT_EQ(rows.readText(u"xm"), text(u"张三"));
    // The old moment is kept and not replaced by the clock's 2024-06-01, while sr is stored as a
    // day without a time.
    EXPECT_EQ(rows.readText(u"gxdate"), QStringLiteral("2008-07-08 09:10:11"));
    EXPECT_EQ(rows.readText(u"sr"), QStringLiteral("1980-02-29"));
    const ContactList read = ContactTable::ReadRows(rows);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0].fz, text(u"同学"));
    EXPECT_EQ(read[0].xb, text(u"男"));
    EXPECT_EQ(read[0].QQ, text(u"12345"));
    EXPECT_EQ(read[0].MSN, text(u"z@example.com"));
    EXPECT_EQ(read[0].sj, text(u"13800000000"));
    EXPECT_EQ(read[0].dz, text(u"O'Brien 路 1 号"));
    EXPECT_EQ(read[0].bz, text(u"第一行\r\n'第二行'"));
    EXPECT_EQ(read[0].xmdm, text(u"zs"));
    EXPECT_EQ(read[1].xm, text(u"李四"));
    EXPECT_EQ(read[1].bz, QString());
    EXPECT_EQ(read[2].gsmc, text(u"公司"));
}

TEST_F(OldBackupConversionTest, OldNotesJoinTheOwnOnesKeepingTheirDays)
{
    const QList<OldCells> old{
        {{QStringLiteral("bt"), text(u"读书笔记 'one'")},
         {QStringLiteral("nr"), QString(text(u"内容\r\n")).repeated(1500)},
         {QStringLiteral("lx"), text(u"普通记事")},
         {QStringLiteral("gxdate"), DateTime::fromParts(2007, 1, 2, 3, 4, 5)},
         {QStringLiteral("jsdate"), DateTime::fromParts(2007, 1, 1, 23, 0, 0)}},
        {{QStringLiteral("bt"), text(u"空")}},
    };
    const OldConversionResult result
        = conversion.ConvertNotes(oldFile(QStringLiteral("n.JSBBAK"), {OldNoteTable(old)}), notes);

    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.messages, QStringList{text(u"转换记事本数据成功！转换记事数：2 个记事")});
    DbRecordset rows;
    ASSERT_EQ(rows.attach(notes), 1);
    ASSERT_EQ(rows.openQuery(QStringLiteral("select * from jsbsj order by id")), 1);
    ASSERT_EQ(rows.rowCount(), 3);
    rows.moveNext();
    // Both columns keep just the day: 2007-01-02 03:04:05 is cut to 2007-01-02, and 23:00 on 1
    // January stays on that day without rounding up.
    EXPECT_EQ(rows.readText(u"gxdate"), QStringLiteral("2007-01-02"));
    EXPECT_EQ(rows.readText(u"jsdate"), QStringLiteral("2007-01-01"));
    const NoteList read = NoteTable::ReadRows(rows);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].bt, text(u"读书笔记 'one'"));
    EXPECT_EQ(read[0].nr, QString(text(u"内容\r\n")).repeated(1500));
    EXPECT_EQ(read[0].lx, text(u"普通记事"));
    EXPECT_EQ(read[1].bt, text(u"空"));
}

// One row in the middle of each file holds a text longer than its new column allows, so its
// insert fails: the file adds nothing, however often it is tried, and the live table stays
// usable for the next file.
TEST_F(OldBackupConversionTest, AFailingRowInTheMiddleAddsNothing)
{
    // At 51 characters this is too long for txlx and lx; the contacts case cuts it to 21, which is
    // still too long for xm.
    const QString tooLong = QString(u'长').repeated(51);
    const struct
    {
        OldBackupKind kind;
        // Builds the same file with a given middle text: the long one makes it fail, and an empty
        // one lets it convert fully.
        std::function<JetTable(const QString& middle)> table;
        QStringList messages;
    } cases[] = {
        {OldBackupKind::Reminders,
         [](const QString& middle) {
             QList<OldCells> rows = DozenOldReminders();
             // This is index 6 of twelve rows: those before it can be inserted without error, so
             // an unchanged count shows that none of them stayed.
             rows[6][QStringLiteral("txlx")] = middle;
             return OldReminderTable(rows);
         },
         {text(u"转换失败！"), text(u"转换提醒数据失败！")}},
        {OldBackupKind::Contacts,
         [](const QString& middle) {
             return OldContactTable({{{QStringLiteral("xm"), text(u"一")}},
                                     {{QStringLiteral("xm"), middle.left(21)}},
                                     {{QStringLiteral("xm"), text(u"三")}}});
         },
         {text(u"转换通讯录数据失败！")}},
        {OldBackupKind::Notes,
         [](const QString& middle) {
             return OldNoteTable({{{QStringLiteral("bt"), text(u"一")}},
                                  {{QStringLiteral("bt"), text(u"二")}, {QStringLiteral("lx"), middle}},
                                  {{QStringLiteral("bt"), text(u"三")}}});
         },
         {text(u"转换记事本数据失败！")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(OldBackupTexts::Extension(c.kind).toStdString());
        const int before = rowCount(c.kind);
        const ReminderList cacheBefore = reminders.cache();
        const QString bad = oldFile(QStringLiteral("bad.") + OldBackupTexts::Extension(c.kind), {c.table(tooLong)});
        // The second try would show anything left by the first, such as a transaction still open.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const OldConversionResult result = convert(c.kind, bad);
            EXPECT_FALSE(result.converted);
            EXPECT_EQ(result.added, 0);
            EXPECT_EQ(result.messages, c.messages);
            EXPECT_EQ(rowCount(c.kind), before);
            // Checked for each kind: a failed conversion of contacts or notes must not touch the
            // reminders either.
            EXPECT_EQ(reminders.cache(), cacheBefore);
        }
        const QString good = oldFile(QStringLiteral("good.") + OldBackupTexts::Extension(c.kind), {c.table(QString())});
        const OldConversionResult result = convert(c.kind, good);
        EXPECT_TRUE(result.converted);
        EXPECT_EQ(rowCount(c.kind), before + result.added);
        EXPECT_EQ(result.added, c.kind == OldBackupKind::Reminders ? 12 : 3);
    }
}

// Files that cannot be read give the connection message and leave the live file as it was.
TEST_F(OldBackupConversionTest, AnUnreadableFileLeavesTheLiveFileAlone)
{
    // It holds a table for each kind, so a cut copy fails through the cut and not because its
    // table was never written.
    const QByteArray good
        = WriteJet4File({OldReminderTable(DozenOldReminders()), OldContactTable({}), OldNoteTable({})});
    QByteArray random(6 * 4096, '\0');
    for (qsizetype i = 0; i < random.size(); ++i) {
        // A formula in place of a random generator gives the same bytes on each run; index 1, for
        // instance, gives 7919 & 0xFF = 239.
        random[i] = static_cast<char>((i * 7919 + i / 13) & 0xFF);
    }
    const struct
    {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"a file cut short", good.left(good.size() / 2)},
        {"a file cut inside a page", good.left(good.size() - 100)},
        {"random bytes", random},
        {"an empty file", {}},
        {"a file with the wrong tables", WriteJet4File({JetTable{QStringLiteral("other"), {}, {}}})},
    };
    for (OldBackupKind kind : {OldBackupKind::Reminders, OldBackupKind::Contacts, OldBackupKind::Notes}) {
        for (const auto& f : files) {
            SCOPED_TRACE(f.what);
            const QString path = dir.filePath(QStringLiteral("broken.") + OldBackupTexts::Extension(kind));
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.bytes);
            out.close();
            const QString live = kind == OldBackupKind::Reminders ? remindersPath
                : kind == OldBackupKind::Contacts                 ? contactsPath
                                                                  : notesPath;
            const QByteArray liveBefore = bytesOf(live);
            const ReminderList cacheBefore = reminders.cache();

            const OldConversionResult result = convert(kind, path);

            EXPECT_FALSE(result.converted);
            // A readable file without the table asked for gives the same single message as a
            // damaged one.
            EXPECT_EQ(result.messages, QStringList{OldBackupTexts::ConnectionFailed(kind)});
            // Comparing bytes is stricter than counting rows: a change anywhere in the file fails,
            // even when the rows would look the same.
            EXPECT_EQ(bytesOf(live), liveBefore);
            EXPECT_EQ(reminders.cache(), cacheBefore);
        }
    }
    // The loop compares with ConnectionFailed itself and would not notice changed wording, so the
    // texts are spelled out once here.
    EXPECT_EQ(OldBackupTexts::ConnectionFailed(OldBackupKind::Reminders), text(u"连接旧版提醒数据库失败！"));
    EXPECT_EQ(OldBackupTexts::ConnectionFailed(OldBackupKind::Contacts), text(u"连接旧版通讯录数据库失败！"));
    EXPECT_EQ(OldBackupTexts::ConnectionFailed(OldBackupKind::Notes), text(u"连接旧版记事本数据库失败！"));
}

TEST(OldBackupTextsTest, TheExtensionAfterTheLastDotInAnyCaseMarksAnOldBackup)
{
    // No file is made at these paths, so the answer has to come from the text alone. A name
    // without a dot has no extension, a.TXBAK.TXB6 counts by its last part, and one kind does not
    // accept the extension of another.
    const struct
    {
        OldBackupKind kind;
        const char* path;
        bool old;
    } cases[] = {
        {OldBackupKind::Reminders, "/home/u/a.TXBAK", true},
        {OldBackupKind::Reminders, "/home/u/a.txbak", true},
        {OldBackupKind::Reminders, "/home/u/提醒.TxBaK", true},
        {OldBackupKind::Reminders, "/home/u/a.TXB6", false},
        {OldBackupKind::Reminders, "/home/u/a.TXBAK.TXB6", false},
        {OldBackupKind::Reminders, "/home/u/TXBAK", false},
        {OldBackupKind::Reminders, "/home/u/a.TXLBAK", false},
        {OldBackupKind::Contacts, "/home/u/a.txlbak", true},
        {OldBackupKind::Contacts, "/home/u/a.TXBAK", false},
        {OldBackupKind::Notes, "/home/u/a.JSBBAK", true},
        {OldBackupKind::Notes, "/home/u/a.jsb6", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OldBackupTexts::IsOldBackupFile(c.kind, QString::fromUtf8(c.path)), c.old) << c.path;
    }
}

} // namespace
} // namespace tavrin::test
