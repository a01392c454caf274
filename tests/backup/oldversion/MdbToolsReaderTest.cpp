/*
 * Checks MdbToolsReader in three ways: against rows written by the tests' own Jet writer, against
 * what mdb-reader finds in the same files, and with files and helper programs that must yield
 * nothing. Expected rows come from expectedRow, which turns written cells into the forms the
 * reader gives, and expectRows compares them by position through RowDifferences, so row order
 * counts. The fixture holds a temporary folder, new for each test, where the files are written. In
 * some failure cases small shell scripts take the place of the mdbtools programs, chosen through
 * the folder list given to the reader.
 */
#include "IndependentJetReader.h"
#include "OldBackupFixtures.h"

#include "backup/oldversion/MdbToolsReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

namespace tavrin::test {
namespace {

QString samplesFolder() { return QStringLiteral(TAVRIN_JET_SAMPLES_DIR); }

QString text(const char16_t* t) { return QString::fromUtf16(t); }

// A table with every column type the old files use and the texts that trouble readers.
JetTable everyKindOfCell()
{
    // Cells are matched to columns by position, so each row below needs its eight values in this
    // order. The whole-number columns carry the ends of their ranges: 32-bit for n, 16-bit for
    // small, 0 and 255 for byte.
    JetTable table{text(u"各种"),
                   {{QStringLiteral("n"), JetType::Long},
                    {QStringLiteral("yes"), JetType::Boolean},
                    {QStringLiteral("small"), JetType::Integer},
                    {QStringLiteral("byte"), JetType::Byte},
                    {QStringLiteral("real"), JetType::Double},
                    {QStringLiteral("at"), JetType::DateTime},
                    {QStringLiteral("title"), JetType::Text, 255},
                    {QStringLiteral("body"), JetType::Memo}},
                   {}};
    // One copy is 14 UTF-16 units, so 400 of them make 5600 units or 11200 bytes, more than two
    // 4096-byte pages can hold.
    const QString lines = QString(text(u"第一行 'a'\r\n第二行\r\n")).repeated(400); // a chain of long-value rows
    // The third row sets n alone, which leaves each other column to be read as NULL; the fourth
    // has an empty title, which is expected to read like a NULL one.
    table.rows = {
        {int64_t{1}, true, int64_t{-32768}, int64_t{255}, 2.5, DateTime::fromParts(2009, 3, 4, 5, 6, 7),
         text(u"妈妈's 生日"), text(u"short")},
        {int64_t{-2147483647 - 1}, false, int64_t{32767}, int64_t{0}, -1.25e10,
         DateTime::fromParts(1999, 12, 31, 23, 59, 59),
         QStringLiteral("ascii only, compressed"), text(u"中文 and ASCII mixed, 中文 again, 长一点的内容").repeated(20)},
        {int64_t{2147483647}, {}, {}, {}, {}, {}, {}, {}},
        {int64_t{4}, true, int64_t{0}, int64_t{1}, 0.0, DateTime::fromParts(2048, 12, 31), QString(), lines},
        {int64_t{5}, false, int64_t{1}, int64_t{2}, 1e-3, DateTime::fromParts(1900, 3, 1, 12),
         text(u"line\r\nbreak \"quoted\" \\ back"), QString(QStringLiteral("x")).repeated(5000)},
    };
    return table;
}

// What the program's reader must give for a row written by the writer.
OldRow expectedRow(const JetTable& table, const JetRow& row)
{
    // A NULL cell inserts nothing, apart from yes/no columns, because SameCell counts a missing
    // cell as NULL. Thus the third row of everyKindOfCell gives just n = 2147483647 and yes = 0.
    OldRow out;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const QString& name = table.columns[c].name;
        const JetValue& v = row[c];
        if (const auto* b = std::get_if<bool>(&v)) {
            out.insert(name, *b ? 1 : 0);
        } else if (const auto* i = std::get_if<int64_t>(&v)) {
            out.insert(name, static_cast<qlonglong>(*i));
        } else if (const auto* d = std::get_if<double>(&v)) {
            out.insert(name, *d);
        } else if (const auto* m = std::get_if<DateTime>(&v)) {
            // The moment is compared as text, so the padding must match exactly: 4 March 2009,
            // 5:06:07 becomes 2009-03-04 05:06:07.
            out.insert(name, QStringLiteral("%1-%2-%3 %4:%5:%6")
                                 .arg(m->year(), 4, 10, QChar(u'0'))
                                 .arg(m->month(), 2, 10, QChar(u'0'))
                                 .arg(m->day(), 2, 10, QChar(u'0'))
                                 .arg(m->hour(), 2, 10, QChar(u'0'))
                                 .arg(m->minute(), 2, 10, QChar(u'0'))
                                 .arg(m->second(), 2, 10, QChar(u'0')));
        } else if (const auto* s = std::get_if<QString>(&v); s && !s->isEmpty()) {
            out.insert(name, *s); // mdbtools gives a zero-length text as NULL; both read as empty
        } else if (table.columns[c].type == JetType::Boolean) {
            out.insert(name, 0); // a NULL yes/no value reads as no
        }
    }
    return out;
}

// The two ASSERT lines guard the indexing below. They leave only this function when they fail, so
// a calling loop goes on to its next table or file.
void expectRows(const OldRows& expected, const std::optional<OldRows>& actual)
{
    ASSERT_TRUE(actual.has_value());
    ASSERT_EQ(actual->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(RowDifferences(expected[i], actual->at(i)).toStdString(), "") << "row " << i;
    }
}

// The members are public because the prepare functions of Failure reach them through a reference
// from outside the class.
class MdbToolsReaderTest : public ::testing::Test
{
public:
    QString path(const QString& name) const { return dir.filePath(name); }

    // EXPECT and not ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value. The QFile closes on return, so the bytes are written out before a reader opens the
    // path.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile out(path(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    // The generated files of the tests: the old tables in plain and encoded pages, and a
    // table of every kind of cell with and without compressed texts.
    QStringList generatedFiles() const
    {
        // Both files of old tables come from this one list, so they differ in page encoding alone.
        // The note's text of 6000 characters takes 12000 bytes at two bytes each, too long for one
        // 4096-byte page.
        const QList<JetTable> oldTables{OldReminderTable(DozenOldReminders()),
                                        OldContactTable({{{QStringLiteral("xm"), text(u"张三")},
                                                          {QStringLiteral("bz"), text(u"备注 'x'\r\n")},
                                                          {QStringLiteral("sr"), DateTime::fromParts(1980, 2, 29)}}}),
                                        OldNoteTable({{{QStringLiteral("bt"), text(u"记事")},
                                                       {QStringLiteral("nr"), text(u"内容").repeated(3000)}}})};
        return {WriteOldBackup(path(QStringLiteral("old.TXBAK")), oldTables),
                WriteOldBackup(path(QStringLiteral("encoded.TXBAK")), oldTables, {.pageKey = 0x5A17C3E1}),
                WriteOldBackup(path(QStringLiteral("cells.mdb")), {everyKindOfCell()}),
                WriteOldBackup(path(QStringLiteral("wide.mdb")), {everyKindOfCell()},
                               {.pageKey = 0x00000001, .compressTexts = false})};
    }

    QTemporaryDir dir;
    MdbToolsReader reader;
};

TEST_F(MdbToolsReaderTest, GeneratedFilesReadBackAsWritten)
{
    const struct
    {
        const char* what;
        JetFileOptions options;
    } files[] = {
        {"plain pages, compressed texts", {}},
        {"encoded pages", {.pageKey = 0x12345678}},
        {"encoded pages, texts in two bytes a character", {.pageKey = 0xFFFFFFFF, .compressTexts = false}},
    };
    // The options change how the cells are stored and not their values, so one list of expected
    // rows serves all the files.
    const JetTable table = everyKindOfCell();
    OldRows expected;
    for (const JetRow& row : table.rows) {
        expected.append(expectedRow(table, row));
    }
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        const QString written = WriteOldBackup(path(QStringLiteral("f.mdb")), {table}, file.options);
        expectRows(expected, reader.ReadTable(written, table.name));
        EXPECT_EQ(reader.TableNames(written), QStringList{table.name});
    }
}

TEST_F(MdbToolsReaderTest, OldTablesReadBackAsWritten)
{
    const JetTable reminders = OldReminderTable(DozenOldReminders());
    OldRows expected;
    for (const JetRow& row : reminders.rows) {
        expected.append(expectedRow(reminders, row));
    }
    const QString file = WriteOldBackup(path(QStringLiteral("a.TXBAK")), {reminders}, {.pageKey = 0x0BADF00D});
    expectRows(expected, reader.ReadTable(file, QStringLiteral("txsj")));
}

// The program's reader and mdb-reader agree on every table of real files written by Access
// (Jet 3 and Jet 4, compressed texts, rows moved to overflow pages) and of the generated ones.
TEST_F(MdbToolsReaderTest, EveryTableReadsAsTheIndependentReaderReadsIt)
{
    // Only a missing Node.js skips the test; with Node.js there, a missing mdb-reader is a
    // failure, so the comparison cannot drop out unnoticed.
    if (IndependentJetReader::Node().isEmpty()) {
        GTEST_SKIP() << "Node.js is not installed, so mdb-reader cannot run";
    }
    ASSERT_EQ(IndependentJetReader::Missing(), QString());
    QStringList files = generatedFiles();
    const QStringList samples = QDir(samplesFolder()).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
    if (samples.isEmpty()) {
        ADD_FAILURE() << "no Jet sample files in " << samplesFolder().toStdString();
    }
    for (const QString& sample : samples) {
        files.append(QDir(samplesFolder()).filePath(sample));
    }
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const std::optional<QMap<QString, OldRows>> independent = IndependentJetReader::ReadAll(file);
        ASSERT_TRUE(independent.has_value());
        ASSERT_FALSE(independent->isEmpty());
        QStringList names = independent->keys();
        std::optional<QStringList> ours = reader.TableNames(file);
        ASSERT_TRUE(ours.has_value());
        names.sort();
        ours->sort();
        EXPECT_EQ(*ours, names);
        for (auto it = independent->begin(); it != independent->end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            expectRows(it.value(), reader.ReadTable(file, it.key()));
        }
    }
}

// One way for a read to yield nothing. What prepare leaves in the helpers folder tells the test
// loop which tools to run: scripts placed there are used alone, and damaged files without scripts
// go to the real mdbtools programs.
struct Failure
{
    // Shown in the trace, and also tested: the text "no helpers" selects the empty tool folder in
    // the loop below.
    const char* what;
    // Makes the file to read (and fake helpers where the case needs them); answers its path.
    std::function<QString(MdbToolsReaderTest&, const QString& good, QDir& helpers)> prepare;
    MdbToolsLimits limits = {};
};

void fakeHelper(QDir& folder, const QString& name, const QByteArray& script)
{
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script + "\n");
    // Closing flushes the script, and Linux refuses to run a program file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// mdb-ver that accepts anything, with the given mdb-json.
void fakeJson(QDir& folder, const QByteArray& script)
{
    fakeHelper(folder, QStringLiteral("mdb-ver"), "echo JET4");
    fakeHelper(folder, QStringLiteral("mdb-json"), script);
}

TEST_F(MdbToolsReaderTest, EveryFailureReadsAsNothing)
{
    const Failure cases[] = {
        {"a missing file", [](MdbToolsReaderTest& t, const QString&, QDir&) { return t.path(QStringLiteral("none")); }},
        {"an empty file",
         [](MdbToolsReaderTest& t, const QString&, QDir&) { return t.write(QStringLiteral("e"), {}); }},
        {"a folder", [](MdbToolsReaderTest& t, const QString&, QDir&) { return t.dir.path(); }},
        {"random bytes",
         [](MdbToolsReaderTest& t, const QString&, QDir&) {
             QByteArray bytes(8 * 4096, '\0');
             // A fixed seed gives the same 32768 bytes on each run, so a failure can be repeated.
             QRandomGenerator generator(20);
             for (char& b : bytes) {
                 b = static_cast<char>(generator.bounded(256));
             }
             return t.write(QStringLiteral("random"), bytes);
         }},
        {"random bytes behind a good definition page",
         [](MdbToolsReaderTest& t, const QString& good, QDir&) {
             QFile in(good);
             in.open(QIODevice::ReadOnly);
             QByteArray bytes = in.readAll();
             QRandomGenerator generator(21);
             // Starting at 4096 leaves the first page whole, so the file still begins like a valid
             // one.
             for (qsizetype i = 4096; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>(generator.bounded(256));
             }
             return t.write(QStringLiteral("scrambled"), bytes);
         }},
        {"a file cut inside a page",
         [](MdbToolsReaderTest& t, const QString& good, QDir&) {
             QFile in(good);
             in.open(QIODevice::ReadOnly);
             // That is 20580 bytes, five full pages and 100 bytes of the sixth; the good file has
             // to be longer than this, or left() would return it uncut.
             return t.write(QStringLiteral("cut"), in.readAll().left(5 * 4096 + 100));
         }},
        {"a file cut at each page boundary, the last page missing",
         [](MdbToolsReaderTest& t, const QString& good, QDir&) {
             QFile in(good);
             in.open(QIODevice::ReadOnly);
             const QByteArray bytes = in.readAll();
             // The length stays a whole number of pages, so it alone does not give the cut away.
             return t.write(QStringLiteral("short"), bytes.left(bytes.size() - 4096));
         }},
        {"no helpers", [](MdbToolsReaderTest&, const QString& good, QDir&) { return good; }},
        {"a helper that fails",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             // The row is printed before the failure in this case and the next two, so a reader
             // that took whatever output it got would return one row.
             fakeJson(helpers, "echo '{\"txbt\":\"a\"}'; exit 3");
             return good;
         }},
        {"a helper that crashes",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             fakeJson(helpers, "echo '{\"txbt\":\"a\"}'; kill -SEGV $$");
             return good;
         }},
        {"a helper that complains",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             fakeJson(helpers, "echo '{\"txbt\":\"a\"}'; echo 'page 9 beyond EOF' >&2");
             return good;
         }},
        {"output that is not a row per line",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             // A complete row comes first; one broken line must void the whole table and not just
             // itself.
             fakeJson(helpers, "echo '{\"txbt\":\"a\"}'; echo '{\"txbt\":'");
             return good;
         }},
        {"output that is not an object",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             fakeJson(helpers, "echo '[1,2]'");
             return good;
         }},
        {"a file the version helper does not know",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             fakeHelper(helpers, QStringLiteral("mdb-ver"), "echo unknown");
             fakeHelper(helpers, QStringLiteral("mdb-json"), "echo '{}'");
             return good;
         }},
        {"a helper that runs past its time",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             // exec puts sleep in place of the shell, so stopping the helper leaves no child
             // behind holding its pipes.
             fakeJson(helpers, "exec sleep 600");
             return good;
         },
         {.timeoutMs = 300}},
        {"a helper that closes its output and stays",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             // The output ends at once but the process does not, so the time limit has to cover
             // the wait for its exit as well.
             fakeJson(helpers, "exec >&-; exec sleep 600");
             return good;
         },
         {.timeoutMs = 300}},
        {"a helper that writes past its cap",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             fakeJson(helpers, "exec yes '{\"txbt\":\"a\"}'");
             return good;
         },
         {.outputCap = 1 << 20}},
        {"complaints past the cap",
         [](MdbToolsReaderTest&, const QString& good, QDir& helpers) {
             fakeJson(helpers, "exec yes complaint >&2");
             return good;
         },
         {.outputCap = 1 << 20}},
    };
    const QString good = WriteOldBackup(path(QStringLiteral("good.TXBAK")), {OldReminderTable(DozenOldReminders())});
    // A control: the unchanged file reads well with the real helpers, so what fails below fails
    // through its own case.
    ASSERT_TRUE(reader.ReadTable(good, QStringLiteral("txsj")).has_value());
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir helperDir;
        QDir helpers(helperDir.path());
        const QString file = c.prepare(*this, good, helpers);
        // There are three outcomes: the default tool folders for damaged files, the scripts when
        // there are any, and for "no helpers" a folder that exists but is empty. string_view makes
        // the test compare the characters and not the pointers.
        const bool fakes = !helpers.entryList(QDir::Files).isEmpty();
        const bool realHelpers = std::string_view(c.what) != "no helpers" && !fakes;
        const QStringList folders = realHelpers ? MdbToolsReader::DefaultToolFolders() : QStringList{helpers.path()};
        MdbToolsReader tried(folders, c.limits);
        EXPECT_FALSE(tried.ReadTable(file, QStringLiteral("txsj")).has_value());
    }
}

TEST_F(MdbToolsReaderTest, AMissingTableReadsAsNothingAndAnEmptyOneAsNoRows)
{
    // The file holds the note table alone, so txsj is absent from it. Callers can tell a table
    // that is not there from one without rows: no value against an empty list.
    const QString file = WriteOldBackup(path(QStringLiteral("n.JSBBAK")), {OldNoteTable({})});
    EXPECT_FALSE(reader.ReadTable(file, QStringLiteral("txsj")).has_value());
    EXPECT_FALSE(reader.ReadTable(file, QString()).has_value());
    const std::optional<OldRows> notes = reader.ReadTable(file, QStringLiteral("jsbsj"));
    ASSERT_TRUE(notes.has_value());
    EXPECT_TRUE(notes->isEmpty());
}

} // namespace
} // namespace tavrin::test
