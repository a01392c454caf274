/*
 * Exercises the store's connection, recordset and value conversions against a real keyed notes
 * file made afresh for each fixture test. The fixture creates the file, opens the connection on it
 * and then attaches the recordset, in that order, because attaching to a closed connection fails.
 * Test bodies write rows through the connection and read them back through the recordset, and
 * several open a second connection on the same path. Open, attach, execute and openQuery answer 1
 * for success and 0 for failure, so a 1 says nothing about how many rows were touched. The value
 * tests at the end need no file.
 */
#include "StoreTestFolder.h"
#include "store/DbConnection.h"
#include "store/DbLink.h"
#include "store/DbRecordset.h"
#include "store/PageCacheScope.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

class DbConnectionTest : public ::testing::Test
{
protected:
    // A failed ASSERT in here makes gtest skip the test body, so the tests can take an open
    // connection and an attached recordset for granted.
    void SetUp() override
    {
        path = folder.createFile(DataFile::Notes);
        ASSERT_EQ(link.connection.open(path, StoreTestFolder::key()), 1);
        ASSERT_EQ(link.recordset.attach(link.connection), 1);
    }

    // Binds the title and a fixed type and leaves the id to the engine, which is why tests ask
    // lastInsertId for it. The result is that of execute, 1 or 0.
    int insertNote(const QString& title)
    {
        return link.connection.execute(QStringLiteral("INSERT INTO jsbsj (bt, lx) VALUES (?, ?)"),
                                       {title, QStringLiteral(u"普通记事")});
    }

    // Members are destroyed in reverse order, so the link goes before the folder that holds its
    // file. Keep folder declared first.
    StoreTestFolder folder;
    QString path;
    DbLink link;
};

TEST_F(DbConnectionTest, OpensOnlyWithItsKey)
{
    link.close();
    struct Case
    {
        const char* what;
        QString key;
        int expected;
    };
    // The last case needs a key longer than 13 characters: left(13) of a shorter one returns it
    // whole, and the open would then rightly succeed.
    const Case cases[] = {
        {"the key", StoreTestFolder::key(), 1},
        {"no key", QString(), 0},
        {"another key", QStringLiteral("580417"), 0},
        {"the key cut short", StoreTestFolder::key().left(13), 0},
    };
    for (const Case& c : cases) {
        // A new connection for each case keeps the outcome of one key from carrying over to the
        // next.
        DbConnection db;
        EXPECT_EQ(db.open(path, c.key), c.expected) << c.what;
        EXPECT_EQ(db.isOpen(), c.expected == 1) << c.what;
    }

    // A plain file opens only without a key.
    const QString plain = folder.path(QStringLiteral("plain.dat"));
    ASSERT_EQ(CreateDataFile(plain, QString(), StoreTestFolder::fileTables().notes), 1);
    // One object makes both attempts, so this also shows that a refused open leaves the connection
    // able to open later.
    DbConnection db;
    EXPECT_EQ(db.open(plain, StoreTestFolder::key()), 0);
    EXPECT_EQ(db.open(plain, QString()), 1);
}

// A second connection opened beside a first one reads the same file with the first one's key,
// for an encrypted and a plain file alike; beside a closed connection nothing opens.
TEST_F(DbConnectionTest, OpensBesideAnotherConnectionWithItsKey)
{
    ASSERT_EQ(insertNote(QStringLiteral(u"第一条")), 1);
    const QString plain = folder.path(QStringLiteral("plain.dat"));
    ASSERT_EQ(CreateDataFile(plain, QString(), StoreTestFolder::fileTables().notes), 1);
    DbConnection plainFirst;
    ASSERT_EQ(plainFirst.open(plain, QString()), 1);

    for (DbConnection* first : {&link.connection, &plainFirst}) {
        DbConnection beside;
        ASSERT_EQ(beside.openBeside(*first), 1) << first->path().toStdString();
        EXPECT_EQ(beside.path(), first->path());
        // The 1 is the success code of execute, not the count that the query yields.
        EXPECT_EQ(beside.execute(QStringLiteral("SELECT count(*) FROM jsbsj")), 1);
    }
    // Declared before its connection, this recordset is destroyed after it, so it briefly outlives
    // what it is attached to.
    DbRecordset rows;
    DbConnection beside;
    ASSERT_EQ(beside.openBeside(link.connection), 1);
    ASSERT_EQ(rows.attach(beside), 1);
    ASSERT_EQ(rows.openQuery(QStringLiteral("SELECT bt FROM jsbsj")), 1);
    ASSERT_FALSE(rows.atEnd());
    EXPECT_EQ(rows.field(0).toText(), QStringLiteral(u"第一条"));

    link.close();
    DbConnection besideClosed;
    EXPECT_EQ(besideClosed.openBeside(link.connection), 0);
    EXPECT_FALSE(besideClosed.isOpen());
}

TEST_F(DbConnectionTest, RefusesFilesThatAreNoDataFiles)
{
    const QString missing = folder.path(QStringLiteral("missing.dat"));
    const QString cases[] = {
        missing,
        folder.writeBytes(QStringLiteral("empty.dat"), QByteArray()),
        folder.writeBytes(QStringLiteral("junk.dat"), QByteArray(4096, 'x')),
        folder.path(QString()), // the folder itself
    };
    for (const QString& candidate : cases) {
        DbConnection db;
        EXPECT_EQ(db.open(candidate, StoreTestFolder::key()), 0) << candidate.toStdString();
        EXPECT_FALSE(db.isOpen());
    }
    // SQLite can create a missing file while opening it, so a refused open alone would not prove
    // that nothing was left on disk.
    EXPECT_FALSE(QFile::exists(missing)) << "opening must not create the file";
}

TEST_F(DbConnectionTest, ValuesAreBoundNotJoined)
{
    // Joined into quoted SQL, the apostrophe after x would end the literal, DROP TABLE would run
    // as a statement of its own, and the dashes would comment out the rest.
    const QString hostile = QStringLiteral("x'); DROP TABLE jsbsj; --");
    ASSERT_EQ(insertNote(hostile), 1);
    // The same text is bound again as the search value. Finding one row shows both that the table
    // still exists and that the title was stored whole.
    ASSERT_EQ(link.recordset.openQuery(QStringLiteral("SELECT bt FROM jsbsj WHERE bt=?"), {hostile}), 1);
    ASSERT_EQ(link.recordset.rowCount(), 1);
    EXPECT_EQ(link.recordset.readText(u"bt"), hostile);
}

TEST_F(DbConnectionTest, RunsExactlyOneStatement)
{
    // The first statement is valid by itself, so the 0 can come only from the second one behind
    // it.
    EXPECT_EQ(link.connection.execute(QStringLiteral("DELETE FROM yhsj; DROP TABLE jsbsj")), 0);
    EXPECT_EQ(link.connection.execute(QStringLiteral("not sql")), 0);
    EXPECT_EQ(link.connection.execute(QString()), 0);
    // A wrong number of values is a fault of the caller, not a statement to run half-bound.
    EXPECT_EQ(link.connection.execute(QStringLiteral("UPDATE yhsj SET mm=? WHERE yh=?"), {QStringLiteral("a")}), 0);
    // A closing semicolon followed by blanks and a line break does not count as a second
    // statement.
    EXPECT_EQ(link.connection.execute(QStringLiteral("DELETE FROM yhsj ;  \n")), 1);
    // This query can succeed only if neither DROP TABLE above has run. The count is 0 because this
    // test adds no notes.
    ASSERT_EQ(link.recordset.openQuery(QStringLiteral("SELECT count(*) FROM jsbsj")), 1);
    EXPECT_EQ(link.recordset.field(0).toInt32(), 0);
}

TEST_F(DbConnectionTest, NewRowIdComesFromTheInsertItself)
{
    ASSERT_EQ(insertNote(QStringLiteral("first")), 1);
    const int64_t first = link.connection.lastInsertId();

    // A row added through another connection must not be taken for ours.
    DbConnection other;
    ASSERT_EQ(other.open(path, StoreTestFolder::key()), 1);
    ASSERT_EQ(other.execute(QStringLiteral("INSERT INTO jsbsj (bt) VALUES ('other')")), 1);
    EXPECT_EQ(link.connection.lastInsertId(), first);

    ASSERT_EQ(insertNote(QStringLiteral("second")), 1);
    const int64_t second = link.connection.lastInsertId();
    // Ids come from the one table both connections write to: if first is 1, the other connection's
    // row gets 2 and second gets 3.
    EXPECT_EQ(second, other.lastInsertId() + 1);
    ASSERT_EQ(link.recordset.openQuery(QStringLiteral("SELECT bt FROM jsbsj WHERE id=?"), {second}), 1);
    EXPECT_EQ(link.recordset.readText(u"bt"), QStringLiteral("second"));
}

TEST_F(DbConnectionTest, RecordsetWalksTheRowsOfItsLastQuery)
{
    for (const char* title : {"a", "b", "c"}) {
        ASSERT_EQ(insertNote(QString::fromLatin1(title)), 1);
    }
    DbRecordset& rows = link.recordset;
    // The columns are selected as ID and Title but read below as id and title: lookup ignores case
    // and goes by the alias.
    ASSERT_EQ(rows.openQuery(QStringLiteral("SELECT ID, bt AS Title FROM jsbsj ORDER BY id")), 1);
    EXPECT_EQ(rows.rowCount(), 3);
    QStringList seen;
    // openQuery already stands on the first row, so each pass reads before it moves. Moving first
    // would lose "a".
    while (!rows.atEnd()) {
        seen << rows.readText(u"title");
        EXPECT_GT(rows.readInt(u"id"), 0);
        rows.moveNext();
    }
    EXPECT_EQ(seen, QStringList({"a", "b", "c"}));
    EXPECT_EQ(rows.moveNext(), 0);
    EXPECT_TRUE(rows.field(u"title").isNull()) << "no current row past the end";

    // A failing query leaves no rows from the one before.
    EXPECT_EQ(rows.openQuery(QStringLiteral("SELECT nosuchcolumn FROM jsbsj")), 0);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(rows.atEnd());

    // A query that matches nothing still succeeds with 1 and is at its end at once, unlike the
    // failed query above, which returns 0.
    ASSERT_EQ(rows.openQuery(QStringLiteral("SELECT * FROM jsbsj WHERE id < 0")), 1);
    EXPECT_EQ(rows.rowCount(), 0);
    EXPECT_TRUE(rows.atEnd());
    // Without a current row, reads give an empty text and 0 instead of failing, so callers must
    // check atEnd to tell this from real values.
    EXPECT_EQ(rows.readText(u"bt"), QString());
    EXPECT_EQ(rows.readInt(u"id"), 0);
}

TEST_F(DbConnectionTest, RecordsetFollowsItsConnection)
{
    ASSERT_EQ(insertNote(QStringLiteral("kept")), 1);
    ASSERT_EQ(link.recordset.openQuery(QStringLiteral("SELECT bt FROM jsbsj")), 1);

    // Rows already read stay readable; new queries fail while the connection is closed
    // and work again once it is reopened.
    link.connection.close();
    EXPECT_EQ(link.recordset.readText(u"bt"), QStringLiteral("kept"));
    EXPECT_EQ(link.recordset.openQuery(QStringLiteral("SELECT bt FROM jsbsj")), 0);
    // Reopening the same connection object is enough; the recordset is not attached again.
    ASSERT_EQ(link.connection.open(path, StoreTestFolder::key()), 1);
    EXPECT_EQ(link.recordset.openQuery(QStringLiteral("SELECT bt FROM jsbsj")), 1);

    // A recordset never reaches a connection that is gone.
    DbRecordset orphan;
    {
        DbConnection shortLived;
        ASSERT_EQ(shortLived.open(path, StoreTestFolder::key()), 1);
        ASSERT_EQ(orphan.attach(shortLived), 1);
    }
    EXPECT_EQ(orphan.openQuery(QStringLiteral("SELECT bt FROM jsbsj")), 0);

    DbConnection closed;
    EXPECT_EQ(orphan.attach(closed), 0);
}

TEST_F(DbConnectionTest, APageCacheScopeHoldsItsSizeUntilItEnds)
{
    // The size is asked through the fixture's own connection because SQLite keeps cache_size per
    // connection.
    const auto cacheSize = [this] {
        EXPECT_EQ(link.recordset.openQuery(QStringLiteral("pragma cache_size")), 1);
        return link.recordset.field(0).toInt32();
    };
    // SQLite reports a cache size set in KiB as a negative number and one set in pages as a
    // positive number, hence the minus sign. The usual size already holds right after opening.
    EXPECT_EQ(cacheSize(), -PageCacheScope::UsualKiB);
    {
        // The scope needs a name: an unnamed temporary would end at the semicolon, before the size
        // is read.
        const PageCacheScope scan(link.connection, PageCacheScope::ScanKiB);
        EXPECT_EQ(cacheSize(), -PageCacheScope::ScanKiB);
    }
    EXPECT_EQ(cacheSize(), -PageCacheScope::UsualKiB);
}

TEST(DbValue, ReadsAsTheReaderAsks)
{
    const DateTime moment = DateTime::fromParts(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(DbValue(moment).toText(), QStringLiteral("2024-03-05 07:08:09"));
    EXPECT_EQ(DbValue::date(moment).toText(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(DbValue(QStringLiteral("2024-03-05 07:08:09")).toDateTime(), moment);
    EXPECT_EQ(DbValue(QStringLiteral("2024-03-05")).toDateTime(), moment.datePart());
    EXPECT_EQ(DbValue(moment.serial()).toDateTime(), moment);
    // A missing value and a text that is no date both give the default DateTime, so the result
    // does not tell them apart.
    EXPECT_EQ(DbValue().toDateTime(), DateTime());
    EXPECT_EQ(DbValue(QStringLiteral("soon")).toDateTime(), DateTime());

    EXPECT_EQ(DbValue(QStringLiteral("12abc")).toInt32(), 12);
    // Fractions are cut toward zero: -2.9 gives -2, where rounding would give -3.
    EXPECT_EQ(DbValue(-2.9).toInt32(), -2);
    // 2 to the power of 40 is too large for 32 bits and stops at the largest int32. Keeping just
    // the low 32 bits would give 0.
    EXPECT_EQ(DbValue(int64_t{1} << 40).toInt32(), 2147483647);
    EXPECT_EQ(DbValue().toInt32(), 0);
    EXPECT_EQ(DbValue(42).toText(), QStringLiteral("42"));
    EXPECT_EQ(DbValue().toText(), QString());
}

} // namespace
} // namespace tavrin
