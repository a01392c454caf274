/*
 * Writes a row with a distinct value in every field to a fresh data file and reads it back twice:
 * by id through the recordset, and through the row stream of the bulk load. It then changes every
 * field, updates the row and reads it once more. One record is carried through all the steps as
 * the expected value, so each step relies on the one before it. The two moments passed to the
 * insert and the update are fixed, which lets the stored dates be compared exactly.
 */
#include "ColumnRoundTrip.h"
#include "EngineTestSupport.h"

#include "reminders/engine/ReminderRowReader.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"

#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "store/DbRowStream.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace tavrin {
namespace {

using test::RoundTripMoment;

// Every field of txsj with its round-trip value (see ColumnRoundTrip.h); the numbers are the
// columns' positions in the table.
ReminderRecord EveryField()
{
    // The id is left alone because the insert assigns it. No two numbers or texts here are equal,
    // so a statement that mixes up two such columns fails the comparison.
    ReminderRecord r;
    r.ksdate = RoundTripMoment(1);
    r.jsdate = RoundTripMoment(2);
    r.kstime = RoundTripMoment(3);
    r.jstime = RoundTripMoment(4);
    r.txdate = RoundTripMoment(5);
    r.txfs = 6;
    r.txrw = 7;
    r.txbt = QStringLiteral("txbt");
    r.txnr = QStringLiteral("txnr");
    r.txyy = QStringLiteral("txyy");
    r.txcx = QStringLiteral("txcx");
    r.txwy = QStringLiteral("txwy");
    r.cfsj = 13;
    r.cfdw = 14;
    r.tqsj = 15;
    r.tqdw = 16;
    r.txlx = QStringLiteral("txlx");
    r.txweek = QStringLiteral("txweek");
    r.notxweek = QStringLiteral("notxweek");
    r.txmonth = QStringLiteral("txmonth");
    r.txdays = QStringLiteral("txdays");
    r.djsj = 23;
    r.nlyear = 24;
    r.nlry = 25;
    r.cfcs = 26;
    r.cfjs = 27;
    r.cfcsdw = 28;
    r.bytx = 29;
    r.txzt = 30;
    r.xctx = 31;
    r.gbcksj = 32;
    r.gjys = 33;
    r.qzzx = 34;
    r.txdz = 35;
    return r;
}

TEST(ReminderTable, InsertUpdateAndLoadCarryEveryColumn)
{
    // Declared before the link, so it is destroyed after it: the link is gone by the time the
    // directory and the data file in it are deleted.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tx6.dat"));
    const QString key = QStringLiteral("key");
    ASSERT_EQ(CreateDataFile(path, key, ReminderTable::Layout), 1);
    DbLink link;
    ASSERT_EQ(link.connection.open(path, key), 1);
    ASSERT_EQ(link.recordset.attach(link.connection), 1);

    const DateTime inserted = At(2024, 3, 1, 8, 0, 0);
    ReminderRecord record = EveryField();
    ASSERT_EQ(link.connection.execute(ReminderTable::InsertStatement(), ReminderTable::InsertParams(record, inserted)),
              1);
    // The record needs the id of its new row: the select and the update below find the row by it,
    // and the comparisons with the records read back include it.
    record.id = static_cast<int32_t>(link.connection.lastInsertId());
    ASSERT_EQ(link.recordset.openQuery(ReminderTable::SelectByIdStatement(), {record.id}), 1);
    test::ExpectRoundTripRow(link.recordset, ReminderTable::Columns, record.id, inserted);
    ReminderRecord read;
    ReminderRowReader(link.recordset).readForCache(read);
    EXPECT_EQ(read, record);

    // The bulk load reads the same fields through its own select list, straight from the rows.
    {
        // The inner scope ends the stream before the update runs on the same connection.
        DbRowStream rows(link.connection, ReminderTable::LoadStatement());
        ASSERT_TRUE(rows.next());
        ReminderRecord loaded;
        TableStreamReader(rows, ReminderTable::Columns, ColumnRead::Load).read(loaded);
        EXPECT_EQ(loaded, record);
        // There is no second row. As next() also returns false after an error, failed() is what
        // tells a clean end from a broken read.
        EXPECT_FALSE(rows.next());
        EXPECT_FALSE(rows.failed());
    }

    // An update rewrites every field and gxdate; tjdate keeps the moment of the insert.
    const DateTime updated = At(2024, 3, 2, 9, 30, 0);
    test::ChangeEveryField(record, ReminderTable::Columns);
    ASSERT_EQ(link.connection.execute(ReminderTable::UpdateStatement(), ReminderTable::UpdateParams(record, updated)),
              1);
    // An UPDATE that matches no row still succeeds in SQL, so the count is checked as well: 1
    // means the row was found by its id.
    ASSERT_EQ(link.connection.changedRows(), 1);
    ASSERT_EQ(link.recordset.openQuery(ReminderTable::SelectByIdStatement(), {record.id}), 1);
    // The record read into still holds the values from before the update, so a field the reader
    // skipped would keep its old value and fail the comparison.
    ReminderRowReader(link.recordset).readForCache(read);
    EXPECT_EQ(read, record);
    EXPECT_EQ(link.recordset.readDateTime(u"gxdate"), updated);
    EXPECT_EQ(link.recordset.readDateTime(u"tjdate"), inserted);
}

} // namespace
} // namespace tavrin
