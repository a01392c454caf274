/*
 * Checks that a forward-only row stream delivers the same values as the recordset and DbValue
 * conversions, whichever typed read is used. Tests put cells or rows in through the fixture's
 * connection, build a stream from a query, and call next before reading each row. Because next
 * returns false both at the end and on an error, failed is what separates the two. Other tests
 * cover the reuse of short texts between rows and columns, and the release of the statement after
 * the last row.
 */
#include "StoreTestFolder.h"
#include "store/DbLink.h"
#include "store/DbRowStream.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using test::StoreTestFolder;

class DbRowStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(link.connection.open(folder.createFile(DataFile::Notes), StoreTestFolder::key()), 1);
        // The recordset is the reference that the first test compares the stream with; the other
        // tests use just the connection.
        ASSERT_EQ(link.recordset.attach(link.connection), 1);
    }

    StoreTestFolder folder;
    DbLink link;
};

// A stream reads each kind of cell exactly as a recordset's value converts it, whatever the
// engine holds: the fast paths for whole numbers, texts and moment texts must not differ.
TEST_F(DbRowStreamTest, ReadsCellsAsTheRecordsetConvertsThem)
{
    // The two values of five thousand million lie outside int32 on either side. Several texts have
    // the length of a moment but are none, such as month 13, hour 24 or 30 February, and the
    // full-width digits take three bytes each in UTF-8. The byte array "12" looks like a number
    // but is a blob.
    const DbValue cells[] = {
        DbValue(42),
        DbValue(int64_t{5'000'000'000}),
        DbValue(int64_t{-5'000'000'000}),
        DbValue(45361.5),
        DbValue(QStringLiteral("123")),
        DbValue(QStringLiteral(" 17 ")),
        DbValue(QStringLiteral("2024-03-10 08:05:09")),
        DbValue(QStringLiteral("2024-03-10")),
        DbValue(QStringLiteral("2024-13-10 08:05:09")),
        DbValue(QStringLiteral("2024-03-10 24:00:00")),
        DbValue(QStringLiteral("2024-03-10T08:05:09")),
        DbValue(QStringLiteral("2024/03/10")),
        DbValue(QStringLiteral("2024-03-1a")),
        DbValue(QStringLiteral("0000-01-01")),
        DbValue(QStringLiteral("2024-3-1")),
        DbValue(QStringLiteral("2024-02-30 08:00:00")),
        DbValue(QStringLiteral(u"２０２４-03-10")),
        DbValue(QStringLiteral(u"普通提醒")),
        DbValue(QStringLiteral("2024-03-10 08:05:09 and far more than thirty-two bytes")),
        DbValue(QStringLiteral("")),
        DbValue(QByteArray("12")),
        DbValue(),
    };
    for (const DbValue& cell : cells) {
        const QString what = cell.toText();
        // A bare parameter has no column type, so SQLite hands the cell back as it was bound.
        // Stored in a table first, it could be converted by the column's affinity.
        ASSERT_EQ(link.recordset.openQuery(QStringLiteral("SELECT ? AS value"), {cell}), 1) << qPrintable(what);
        const DbValue& held = link.recordset.field(0);

        DbRowStream rows(link.connection, QStringLiteral("SELECT ? AS value"), {cell});
        ASSERT_TRUE(rows.next()) << qPrintable(what);
        // These five reads hit the same cell without moving on. SQLite may convert a cell in place
        // when it is asked for another type, so an earlier read must not alter what a later one
        // returns.
        EXPECT_EQ(rows.value(0), held) << qPrintable(what);
        EXPECT_EQ(rows.readInt32(0), held.toInt32()) << qPrintable(what);
        EXPECT_EQ(rows.readText(0), held.toText()) << qPrintable(what);
        EXPECT_EQ(rows.readSharedText(0), held.toText()) << qPrintable(what);
        EXPECT_EQ(rows.readDateTime(0), held.toDateTime()) << qPrintable(what);
    }
}

// Moments read one after another in one stream, on the same day or not, in two columns:
// a day already read must not carry over a time, a form or a failed check.
TEST_F(DbRowStreamTest, ReadsMomentsInARowAsEachOnItsOwn)
{
    // Cells are read left to right, row by row, so neighbours matter. 23:59:59 is followed by the
    // same day without a time, which must not inherit it, and then by the invalid 24:00:00. 29
    // February exists in 2024 but not in 2023, and the last row differs by one second on one day.
    const QString moments[][2] = {
        {QStringLiteral("2024-03-10 08:05:09"), QStringLiteral("2024-03-10 23:59:59")},
        {QStringLiteral("2024-03-10"), QStringLiteral("2024-03-10 24:00:00")},
        {QStringLiteral("2024-03-10 00:00:60"), QStringLiteral("2024-03-11 00:00:00")},
        {QStringLiteral("2024-03-10T08:05:09"), QStringLiteral("2024-03-10 8:05:09")},
        {QStringLiteral("2024-02-29 12:00:00"), QStringLiteral("2023-02-29 12:00:00")},
        {QStringLiteral("2024-02-29 12:00:00"), QStringLiteral("2024-02-29 12:00:01")},
    };
    for (const auto& row : moments) {
        ASSERT_EQ(link.connection.execute(QStringLiteral("INSERT INTO jsbsj (bt, lx) VALUES (?, ?)"),
                                          {row[0], row[1]}),
                  1);
    }
    // Ordering by id gives the rows back as they were inserted, which lets the loop below pair
    // them with the table.
    DbRowStream rows(link.connection, QStringLiteral("SELECT bt, lx FROM jsbsj ORDER BY id"));
    for (const auto& row : moments) {
        ASSERT_TRUE(rows.next());
        for (int column = 0; column < 2; ++column) {
            // The expected moment comes from a new DbValue for each cell, which knows nothing of
            // the cells before it.
            EXPECT_EQ(rows.readDateTime(column), DbValue(row[column]).toDateTime()) << qPrintable(row[column]);
        }
    }
}

TEST_F(DbRowStreamTest, WalksTheRowsOnceAndFindsColumnsByName)
{
    for (const QString& title : {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")}) {
        ASSERT_EQ(link.connection.execute(QStringLiteral("INSERT INTO jsbsj (bt, lx) VALUES (?, ?)"),
                                          {title, QStringLiteral(u"普通记事")}),
                  1);
    }
    // The new file numbers its notes from 1, so the bound 1 leaves out the first title and two of
    // the three remain.
    DbRowStream rows(link.connection, QStringLiteral("SELECT id, bt FROM jsbsj WHERE id > ? ORDER BY id"), {1});
    // Column names can be looked up before the first call of next, and case does not matter. A
    // name that the query does not select gives -1.
    EXPECT_EQ(rows.columnIndex(u"BT"), 1);
    EXPECT_EQ(rows.columnIndex(u"nr"), -1);
    QStringList titles;
    while (rows.next()) {
        titles << rows.readText(rows.columnIndex(u"bt"));
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("二"), QStringLiteral("三")}));
    EXPECT_FALSE(rows.failed());
    // Past the end, and for a column that is not there, cells read as NULL.
    EXPECT_FALSE(rows.next());
    EXPECT_TRUE(rows.value(0).isNull());

    // The statement was handed back: the connection runs the next one.
    EXPECT_EQ(link.connection.execute(QStringLiteral("DELETE FROM jsbsj")), 1);
    // The DELETE removes the three notes, including the one the stream's query left out. The
    // stream object still exists here, so its statement was released on reaching the end, not by
    // its destructor.
    EXPECT_EQ(link.connection.changedRows(), 3);
}

TEST_F(DbRowStreamTest, ShortTextsThatComeAgainShareOneCopy)
{
    // Repeated, this text is 42 characters long, against four for the longest short type here.
    const QString longType = QStringLiteral(u"一个很长很长的提醒类型名称，长过共用的界限").repeated(2);
    for (const QString& type : {QStringLiteral(u"普通提醒"), QStringLiteral(u"生日"), QStringLiteral(u"普通提醒"),
                                longType, longType}) {
        ASSERT_EQ(link.connection.execute(QStringLiteral("INSERT INTO jsbsj (bt, lx) VALUES ('', ?)"), {type}), 1);
    }
    DbRowStream rows(link.connection, QStringLiteral("SELECT lx FROM jsbsj ORDER BY id"));
    QStringList types;
    while (rows.next()) {
        types << rows.readSharedText(0);
    }
    // This must be an ASSERT: the checks below index up to types[4] and would run past the list if
    // rows were missing.
    ASSERT_EQ(types, (QStringList{QStringLiteral(u"普通提醒"), QStringLiteral(u"生日"), QStringLiteral(u"普通提醒"),
                                  longType, longType}));
    // isSharedWith compares the buffers, not the characters, so equal texts in separate copies
    // would fail here.
    EXPECT_TRUE(types[0].isSharedWith(types[2]));
    EXPECT_FALSE(types[0].isSharedWith(types[1]));
    // Long texts are read one by one.
    EXPECT_FALSE(types[3].isSharedWith(types[4]));
}

// Each column keeps its own recent texts: a repeat, a change, a return to an earlier text
// and a text alike another at both ends and as long all read right.
TEST_F(DbRowStreamTest, SharedTextsFollowEachColumnFromRowToRow)
{
    const QString usual = QStringLiteral(u"普通提醒");
    const QString even = QStringLiteral("2-4-6");
    // Differs from the text above only in its middle character, so comparing length, first and
    // last character would take one for the other.
    const QString alike = QStringLiteral("2-5-6");
    // The first column runs 2-4-6, 2-4-6, 普通提醒, 2-5-6, empty, 2-4-6, 2-4-6. It thus has a direct
    // repeat, a switch between the two lookalikes' lengths and others, and a return after an empty
    // text, while the second column changes at other rows.
    const QString rows[][2] = {
        {even, usual}, {even, usual}, {usual, alike}, {alike, even},
        {QString(), even}, {even, QString()}, {even, even},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(link.connection.execute(QStringLiteral("INSERT INTO jsbsj (bt, lx) VALUES (?, ?)"),
                                          {row[0], row[1]}),
                  1);
    }
    DbRowStream stream(link.connection, QStringLiteral("SELECT bt, lx FROM jsbsj ORDER BY id"));
    QList<QStringList> read;
    while (stream.next()) {
        read.append({stream.readSharedText(0), stream.readSharedText(1)});
    }
    ASSERT_EQ(read.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(read[i], (QStringList{rows[i][0], rows[i][1]})) << i;
    }
    EXPECT_TRUE(read[0][0].isSharedWith(read[1][0]));
    // The first text was read in column 0 and the second in column 1 six rows later, so a copy is
    // shared across columns too, not just within one.
    EXPECT_TRUE(read[0][0].isSharedWith(read[6][1]));
    EXPECT_TRUE(read[2][0].isSharedWith(read[0][1]));
}

TEST_F(DbRowStreamTest, ReportsQueriesThatCannotRun)
{
    struct Case
    {
        const char* what;
        QString sql;
    };
    // The first two queries are refused as SQL. The third is valid and fails only when its row is
    // computed: the sum is the smallest 64-bit integer, whose absolute value does not fit in 64
    // bits.
    const Case cases[] = {
        {"no such table", QStringLiteral("SELECT * FROM nowhere")},
        {"two statements", QStringLiteral("SELECT 1; DELETE FROM jsbsj")},
        {"an error while stepping", QStringLiteral("SELECT abs(-9223372036854775807 - 1)")},
    };
    for (const Case& c : cases) {
        DbRowStream rows(link.connection, c.sql);
        // A false from next would also be the answer for an empty result, so failed and the error
        // text have to be checked with it.
        EXPECT_FALSE(rows.next()) << c.what;
        EXPECT_TRUE(rows.failed()) << c.what;
        EXPECT_FALSE(rows.lastError().isEmpty()) << c.what;
    }

    link.connection.close();
    // Building a stream on a closed connection is allowed; the failure shows through next and
    // failed, as for a bad query.
    DbRowStream closed(link.connection, QStringLiteral("SELECT 1"));
    EXPECT_FALSE(closed.next());
    EXPECT_TRUE(closed.failed());
}

} // namespace
} // namespace tavrin
