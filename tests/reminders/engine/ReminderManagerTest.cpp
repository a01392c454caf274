/*
 * Drives a ReminderManager against a real data file in a temporary directory, with a clock that
 * moves only when told to. Each test starts from an empty table, saves or inserts reminders, and
 * then compares three views that must stay in step: the rows in the table, the manager's cache and
 * the answers it gives. Tests reload the cache to see what reached the table, and run SQL directly
 * to change rows without the cache knowing. The manager's calls answer with a number rather than
 * throwing, 1 for a save, load or open that worked and 0 for one that did not, so return values
 * are checked throughout.
 */
#include "EngineTestSupport.h"

#include "reminders/engine/LoadInTwo.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderPreload.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"

#include "base/ByteText.h"
#include "base/Clock.h"
#include "store/BuiltInDatabase.h"

#include "base/FormatDateTime.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace tavrin {
namespace {

using K = RecordBuilder;
namespace Kind = ReminderKind;

// Passed both when the file is created and at each later opening, so the two always match.
const QString Key = QStringLiteral(u"※→←↑qbnrwy3↓§№");

// Gives each test a fresh file, clock and manager. The order of the members matters: manager is
// constructed from clock, so clock has to be declared first, and since members are destroyed in
// reverse, the manager is gone before the clock and the temporary directory.
class ReminderManagerTest : public ::testing::Test
{
protected:
    // The file must be created with the table layout before the manager can open it. A failing
    // ASSERT in here also keeps the test body from running against a store that is not open.
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("tx6.dat"));
        ASSERT_EQ(CreateDataFile(path, Key, ReminderTable::Layout), 1);
        ASSERT_EQ(manager.OpenStore(path, Key), 1);
        manager.setMessageSink([this](const QString& text) { messages.append(text); });
    }

    // Saves a new reminder and answers its id.
    int32_t add(ReminderRecord r)
    {
        // Id 0 marks the record as new; RecordBuilder would leave 1, which stands for an existing
        // row. SaveReminder writes the new id into r, a copy, so the caller's record keeps its own
        // id.
        r.id = 0;
        EXPECT_EQ(manager.SaveReminder(r), 1);
        return r.id;
    }

    // Moves the clock to the given moment, runs one tick and answers the id of the first reminder
    // due, or 0 when there is none. Further reminders due at that moment are not reported, so
    // tests that expect several call DueReminders themselves. The clock stays at this moment for
    // whatever follows.
    int32_t due(DateTime now)
    {
        clock.set(now);
        ReminderList out;
        manager.DueReminders(out);
        return out.isEmpty() ? 0 : out.first().id;
    }

    QTemporaryDir dir;
    QString path;
    ManualClock clock{At(2024, 3, 1, 8, 0, 0)};
    ReminderManager manager{clock};
    QStringList messages;
};

TEST_F(ReminderManagerTest, ANewReminderGetsItsIdAndJoinsTheEndOfTheCache)
{
    const int32_t first = add(K(Kind::Once, At(2024, 3, 5, 10)));
    ReminderRecord second = K(Kind::Once, At(2024, 3, 4, 10)).advance(2, TimeUnit::Day);
    second.id = 0;
    // The title mixes both kinds of quotes with SQL text. It has to come back as plain text, and
    // the row count further down shows that the table was left whole.
    second.txbt = QStringLiteral("it's Tom's \"party\"; drop table txsj; --");
    ASSERT_EQ(manager.SaveReminder(second), 1);
    EXPECT_GT(second.id, first);
    ASSERT_EQ(manager.cache().size(), 2);
    EXPECT_EQ(manager.cache().last().id, second.id);
    EXPECT_EQ(manager.FetchTitle(second.id), second.txbt);
    // The cached copy has its first advance notice planned, the caller's record does not.
    EXPECT_EQ(manager.cache().last().tqdate, At(2024, 3, 2, 10));
    // Two days before 4 March 10:00 is 2 March 10:00, which is still ahead of the clock at 1 March
    // 08:00, so both notices remain.
    EXPECT_EQ(manager.cache().last().tqsy, 2);
    EXPECT_EQ(manager.CountReminders(), 2);
    // The second reminder has the higher id but the earlier start, 4 March against 5 March. Newest
    // therefore means last added, not latest in time.
    const auto newest = manager.NewestReminder();
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->id, second.id);
    EXPECT_EQ(newest->title, second.txbt);
    EXPECT_EQ(newest->ksdate, At(2024, 3, 4, 10));
}

TEST_F(ReminderManagerTest, AQuoteInEveryTextColumnReadsBackUnchanged)
{
    ReminderRecord r = K(Kind::Weekly, At(2024, 3, 5, 10)).week("3");
    r.txnr = QStringLiteral("O'Neil's note");
    r.txlx = QStringLiteral("work's");
    r.txyy = QStringLiteral("/music/it's.mp3");
    r.txcx = QStringLiteral("/bin/don't");
    r.txwy = QStringLiteral("example.com/?q='x'");
    const int32_t id = add(r);
    // Without this reload the checks would only see the record kept from the save. It makes each
    // text pass through the table. The reference taken next points into the cache, so no further
    // load may come before the last check.
    ASSERT_EQ(manager.LoadReminders(), 1);
    const ReminderRecord& loaded = manager.cache().first();
    EXPECT_EQ(loaded.id, id);
    EXPECT_EQ(loaded.txnr, r.txnr);
    EXPECT_EQ(loaded.txlx, r.txlx);
    EXPECT_EQ(loaded.txyy, r.txyy);
    EXPECT_EQ(loaded.txcx, r.txcx);
    EXPECT_EQ(loaded.txwy, r.txwy);
    EXPECT_EQ(loaded.txweek, u"3"_qs);
}

TEST_F(ReminderManagerTest, ABulkLoadCutsTheContentTo100BytesOnAWholeCharacter)
{
    ReminderRecord evenCut = K(Kind::Once, At(2024, 3, 5, 10));
    // This character counts as two bytes, so 51 of them are 102 bytes and the cut falls cleanly
    // after the 50th.
    evenCut.txnr = QString(51, QChar(u'中'));
    ReminderRecord oddCut = K(Kind::Once, At(2024, 3, 5, 10));
    // One single-byte letter shifts everything by one: 1 + 50 * 2 is 101 bytes, and byte 100 would
    // be the first half of the last character. That character has to go as a whole, which leaves 1
    // + 49 * 2 = 99 bytes.
    oddCut.txnr = QStringLiteral("a") + QString(50, QChar(u'中'));
    const int32_t evenId = add(evenCut);
    const int32_t oddId = add(oddCut);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache()[0].txnr, QString(50, QChar(u'中')));
    EXPECT_EQ(manager.cache()[1].txnr, QStringLiteral("a") + QString(49, QChar(u'中')));
    EXPECT_EQ(ByteLength(manager.cache()[1].txnr), 99);
    // Only the bulk load shortens the content. FetchContent and CopyReminder give the full text
    // even though the cache holds the cut one, so an editor must start from a copy and not from
    // the cached record. An unknown id gives a default record.
    EXPECT_EQ(manager.FetchContent(oddId), oddCut.txnr);
    EXPECT_EQ(manager.CopyReminder(evenId).txnr, evenCut.txnr);
    EXPECT_EQ(manager.CopyReminder(9999), ReminderRecord());
}

TEST_F(ReminderManagerTest, ALargeTableLoadsWholeInIdOrder)
{
    constexpr int rows = 9000; // more than two load pages
    // One transaction around all the inserts, instead of a commit for each of the 9000 rows.
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("begin")), 1);
    for (int i = 0; i < rows; ++i) {
        ReminderRecord r = K(Kind::Daily, At(2024, 3, 1, 9).addSeconds(i));
        r.txnr = QString(60, QChar(u'长')) + QString::number(i);
        // Inserting by statement goes past SaveReminder, so the cache knows none of these rows and
        // the load has to bring them all.
        ASSERT_EQ(manager.ExecuteSql(ReminderTable::InsertStatement(), ReminderTable::InsertParams(r, clock.now())), 1);
    }
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("commit")), 1);
    ASSERT_EQ(manager.LoadReminders(), 1);
    ASSERT_EQ(manager.cache().size(), rows);
    for (int i = 0; i < rows; ++i) {
        // ASSERT rather than EXPECT, so one missing row stops the loop instead of reporting every
        // row after it. Each row has its own start second, which ties the content to the id and
        // shows rows swapped at a page border.
        ASSERT_EQ(manager.cache()[i].id, i + 1);
        ASSERT_EQ(manager.cache()[i].ksdate, At(2024, 3, 1, 9).addSeconds(i));
    }
    // 60 two-byte characters already exceed 100 bytes, so the cut removes ten of them and the
    // number at the end.
    EXPECT_EQ(manager.cache().last().txnr, QString(50, QChar(u'长')));
}

// A day read straight from the table (the command line's day) lists what the loaded cache
// lists for that day, and leaves the cache as it was; so does a table large enough to be read
// in two halves.
TEST_F(ReminderManagerTest, ADayReadFromTheTableMatchesTheDayOfTheLoadedCache)
{
    // Starts on 5 March but carries a snooze to 1 February, which is overdue at the clock's 1
    // March. Both ways of reading have to drop the snooze in the same manner for the lists to be
    // equal.
    ReminderRecord snoozed = K(Kind::Once, At(2024, 3, 5, 9));
    snoozed.xctx = 1;
    snoozed.txdate = At(2024, 2, 1, 9);
    const ReminderRecord kinds[] = {K(Kind::Once, At(2024, 3, 5, 9)),      K(Kind::Once, At(2024, 3, 6, 9)),
                                    K(Kind::Daily, At(2024, 3, 1, 7, 30)), K(Kind::Yearly, At(2020, 3, 5, 12)),
                                    K(Kind::Monthly, At(2024, 1, 6, 18)),  snoozed};
    for (const ReminderRecord& r : kinds) {
        add(r);
    }
    // Narrows the cache to a single row on purpose. If ReadDayList answered from the cache, or
    // replaced it, one of the comparisons below would fail.
    ASSERT_EQ(manager.LoadReminders(QStringLiteral("select * from txsj where id=1")), 1);
    const ReminderList cacheBefore = manager.cache();

    const auto compareDays = [&] {
        // Loaded by a query of its own: read in one go.
        ReminderManager loaded(clock);
        ASSERT_EQ(loaded.OpenStore(path, Key), 1);
        ASSERT_EQ(loaded.LoadReminders(QStringLiteral("select * from txsj order by id")), 1);
        // The days are picked to be covered by different kinds: 7 March has only the daily
        // reminder at first, and 5 March 2025 adds the yearly one. The later check that the list
        // is not empty rules out two empty lists counting as a match.
        for (const DateTime day : {At(2024, 3, 5), At(2024, 3, 6), At(2024, 3, 7), At(2025, 3, 5)}) {
            ReminderList fromCache;
            loaded.DayList(day, fromCache);
            ReminderList fromTable;
            ASSERT_EQ(manager.ReadDayList(day, fromTable), 1);
            EXPECT_EQ(fromTable, fromCache) << qPrintable(FormatDateTime(day, 1));
            EXPECT_FALSE(fromTable.isEmpty()) << qPrintable(FormatDateTime(day, 1));
        }
        EXPECT_EQ(manager.cache(), cacheBefore);
    };
    compareDays();

    // Thousands more, a few of them on the days above, in both halves.
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("begin")), 1);
    for (int i = 0; i < 6000; ++i) {
        // Every thousandth row is a one-time reminder, a minute later per row, so 1000 rows are 16
        // hours 40 minutes. They fall on 5 March 09:00, 6 March 01:40 and 18:20, 7 March 11:00,
        // and 8 March 03:40 and 20:20. The rest are weekly on Tuesdays, so a day that is not a
        // Tuesday must pick its few rows out of thousands.
        const int32_t kind = i % 1000 == 0 ? Kind::Once : Kind::Weekly;
        const ReminderRecord r = K(kind, At(2024, 3, 5, 9).addSeconds(i * 60)).week("3"); // Tuesdays
        ASSERT_EQ(manager.ExecuteSql(ReminderTable::InsertStatement(), ReminderTable::InsertParams(r, clock.now())), 1);
    }
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("commit")), 1);
    compareDays();
}

TEST_F(ReminderManagerTest, AFailedUpdateLeavesTheCacheAsTheTableHoldsIt)
{
    const int32_t id = add(K(Kind::Once, At(2024, 3, 5, 10)));
    // Edits a copy, so nothing in the cache changes unless SaveReminder puts it there. It may do
    // so only after the row was written.
    ReminderRecord changed = manager.CopyReminder(id);
    changed.txbt = QString(256, QChar(u'x')); // wider than the title column
    changed.ksdate = At(2024, 3, 6, 10);
    EXPECT_EQ(manager.SaveReminder(changed), 0);
    EXPECT_EQ(manager.cache().first().txbt, u"标题"_qs);
    EXPECT_EQ(manager.cache().first().ksdate, At(2024, 3, 5, 10));

    // A row deleted behind the cache's back is not reported as saved.
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("delete from txsj where id=?"), {id}), 1);
    // The title fits again, so the only reason left to refuse is that no row has this id.
    changed.txbt = QStringLiteral("new title");
    EXPECT_EQ(manager.SaveReminder(changed), 0);
    EXPECT_EQ(manager.cache().first().txbt, u"标题"_qs);
}

TEST_F(ReminderManagerTest, ASuccessfulUpdateReplacesTheCachedRecordAndPlansItsNotice)
{
    const int32_t id = add(K(Kind::Once, At(2024, 3, 5, 10)));
    ReminderRecord changed = manager.CopyReminder(id);
    changed.txbt = QStringLiteral("改过");
    changed.tqsj = 1;
    changed.tqdw = TimeUnit::Day;
    // Saving works out the notice anew from the changed fields: one day before 5 March 10:00 is 4
    // March 10:00. The load afterwards shows that the new title reached the row and not just the
    // cache.
    ASSERT_EQ(manager.SaveReminder(changed), 1);
    EXPECT_EQ(manager.cache().first().txbt, u"改过"_qs);
    EXPECT_EQ(manager.cache().first().tqdate, At(2024, 3, 4, 10));
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().first().txbt, u"改过"_qs);
}

TEST_F(ReminderManagerTest, ASnoozeOverdueAtLoadIsClearedInTheRowAndTheRecord)
{
    // The clock stands at 08:00:00, so the first snooze missed its moment by one second and the
    // second has five minutes left.
    const int32_t overdue = add(K(Kind::Once, At(2024, 2, 1, 10)).snooze(At(2024, 3, 1, 7, 59, 59)));
    const int32_t waiting = add(K(Kind::Once, At(2024, 2, 1, 10)).snooze(At(2024, 3, 1, 8, 5, 0)));
    ASSERT_EQ(manager.LoadReminders(), 1);
    // Clearing a snooze takes two fields: xctx goes back to 0 and txdate returns to the reminder's
    // own start, 1 February 10:00. It happens quietly, without a message to the user.
    EXPECT_EQ(manager.cache()[0].xctx, 0);
    EXPECT_EQ(manager.cache()[0].txdate, At(2024, 2, 1, 10));
    EXPECT_EQ(manager.cache()[1].xctx, 1);
    EXPECT_TRUE(messages.isEmpty());

    // The table says so too: a second load sees the first snooze gone.
    clock.set(At(2024, 3, 1, 8, 0, 30));
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache()[0].xctx, 0);
    EXPECT_EQ(manager.FindCached(overdue), 1);

    // A waiting snooze fires at its exact second and not one earlier. due() leaves the clock at
    // 08:05:00, so that is the moment of the load that follows.
    EXPECT_EQ(due(At(2024, 3, 1, 8, 4, 59)), 0);
    EXPECT_EQ(due(At(2024, 3, 1, 8, 5, 0)), waiting);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache()[1].xctx, 0);
}

// The start reads the rows on the thread that opened the file; taking them must leave the
// manager as a load of its own would, the overdue snooze cleared in the table included.
TEST_F(ReminderManagerTest, APreloadOnAnotherConnectionGivesWhatALoadGives)
{
    const int32_t overdue = add(K(Kind::Once, At(2024, 2, 1, 10)).snooze(At(2024, 3, 1, 7, 59, 59)));
    add(K(Kind::Daily, At(2024, 3, 1, 9)));
    add(K(Kind::Once, At(2024, 2, 1, 10)).snooze(At(2024, 3, 1, 8, 5, 0)));

    ReminderPreload preload(clock);
    {
        // The connection lives only in this block. It is closed before the manager takes the rows,
        // so the preload has to hold them on its own.
        DbConnection opening;
        ASSERT_EQ(opening.open(path, Key), 1);
        preload.Read(opening);
    }
    ASSERT_TRUE(preload.IsRead());
    ASSERT_EQ(manager.LoadReminders(preload), 1);
    const ReminderList taken = manager.cache();
    ASSERT_EQ(taken.size(), 3);
    EXPECT_EQ(taken[0].xctx, 0);
    EXPECT_FALSE(preload.IsRead()) << "a preload is taken once";

    // The manager's own load is the measure here: the cache it builds must equal the one taken
    // from the preload in every record.
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache(), taken);
    // Read at a moment before that snooze, the row shows it cleared.
    ManualClock earlier{At(2024, 3, 1, 7, 0, 0)};
    // The second clock stands at 07:00, before the snooze at 07:59:59. A row still holding that
    // snooze would load it as pending, so xctx 0 can only come from the table itself having been
    // updated.
    ReminderManager rereading{earlier};
    ASSERT_EQ(rereading.OpenStore(path, Key), 1);
    ASSERT_EQ(rereading.LoadReminders(), 1);
    ASSERT_EQ(rereading.cache()[0].id, overdue);
    EXPECT_EQ(rereading.cache()[0].xctx, 0);
    EXPECT_TRUE(messages.isEmpty());

    // A preload that did not read leaves the load to the manager.
    ReminderPreload unread(clock);
    // Reading was never called on this one. The load still succeeds and gives the same cache, so
    // callers need not check IsRead first.
    ASSERT_EQ(manager.LoadReminders(unread), 1);
    EXPECT_EQ(manager.cache(), taken);
}

// A table of thousands of rows is read into memory reserved ahead from its largest id, which
// one odd id may make far larger than the table.
TEST_F(ReminderManagerTest, APreloadOfThousandsOfRowsGivesWhatALoadGives)
{
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("begin")), 1);
    for (int i = 0; i < 6000; ++i) {
        ReminderRecord r = K(Kind::Daily, At(2024, 3, 1, 9).addSeconds(i * 60));
        r.txbt = QString::number(i);
        ASSERT_EQ(manager.ExecuteSql(ReminderTable::InsertStatement(), ReminderTable::InsertParams(r, clock.now())), 1);
    }
    // Moves the row from the 3000th place to the last one and leaves a gap behind. The table still
    // has 6000 rows while its largest id is two thousand million, so the largest id cannot be
    // taken as the number of rows.
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("update txsj set id = 2000000000 where id = 3000")), 1);
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("commit")), 1);

    ReminderPreload preload(clock);
    {
        DbConnection opening;
        ASSERT_EQ(opening.open(path, Key), 1);
        preload.Read(opening);
    }
    ASSERT_EQ(manager.LoadReminders(preload), 1);
    const ReminderList taken = manager.cache();
    ASSERT_EQ(taken.size(), 6000);
    EXPECT_EQ(taken.last().id, 2000000000);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache(), taken);
}

// A large table is read in two halves at once, the upper one on a second connection opened
// with the first one's key; the first connection reads that half too when the second cannot
// open (its file was removed while the first had it open).
TEST_F(ReminderManagerTest, ATableReadInTwoHalvesGivesWhatOneReadGives)
{
    // Ids 1 to 9 come first and the snoozed reminder becomes id 10, in the upper half. The update
    // after it puts an overdue snooze on id 2, in the lower half. Both moments are before the
    // clock's 1 March 08:00.
    for (int i = 0; i < 9; ++i) {
        add(K(Kind::Daily, At(2024, 3, 1, 9).addSeconds(i * 60)));
    }
    // Overdue snoozes in both halves.
    add(K(Kind::Once, At(2024, 2, 1, 10)).snooze(At(2024, 2, 29, 10)));
    ASSERT_EQ(manager.ExecuteSql(
                  QStringLiteral("update txsj set xctx = 1, txdate = '2024-02-29 10:00:00' where id = 2")),
              1);
    const QString removedPath = dir.filePath(QStringLiteral("removed.dat"));
    // Copied after the last change, so both files hold the same ten rows and the same two snoozes.
    ASSERT_TRUE(QFile::copy(path, removedPath));

    for (const QString& readPath : {path, removedPath}) {
        SCOPED_TRACE(readPath.toStdString());
        DbConnection reading;
        ASSERT_EQ(reading.open(readPath, Key), 1);
        ReminderList whole;
        std::vector<DroppedSnooze> droppedOnce;
        // One read of the whole table on one connection gives the rows and dropped snoozes that
        // the read in halves is measured against.
        ASSERT_TRUE(ReadLoadedRowsInto(reading, {}, {}, clock.now(), whole, droppedOnce));
        ASSERT_EQ(whole.size(), 10);
        ASSERT_EQ(droppedOnce.size(), 2u);
        if (readPath == removedPath) {
            // Has to happen after reading is open and before the halves are read: the first
            // connection goes on working, and only the opening of the second one fails.
            ASSERT_TRUE(QFile::remove(removedPath));
        }

        ReminderList halves;
        std::vector<DroppedSnooze> dropped;
        ASSERT_TRUE(ReadAllRemindersInTwo(reading, clock.now(), MeasureReminderTable(reading), halves, dropped));
        EXPECT_EQ(halves, whole);
        // Comparing entry by entry also fixes the order. The lower half's dropped snooze comes
        // first, as in a single read, whichever half finished earlier.
        ASSERT_EQ(dropped.size(), 2u);
        EXPECT_EQ(dropped[0].id, droppedOnce[0].id);
        EXPECT_EQ(dropped[1].id, droppedOnce[1].id);
    }
}

// Rows written inside a transaction not yet ended are seen by the connection that wrote them
// only: a load of a table large enough for two halves then reads on that one.
TEST_F(ReminderManagerTest, ALoadInsideATransactionSeesTheRowsItWrote)
{
    // An ASSERT inside a lambda leaves only the lambda, not the test. A failed insert is still
    // reported, but the lines after the call run on.
    const auto insert = [this](int rows) {
        for (int i = 0; i < rows; ++i) {
            const ReminderRecord r = K(Kind::Daily, At(2024, 3, 1, 9));
            const DbParams params = ReminderTable::InsertParams(r, clock.now());
            ASSERT_EQ(manager.ExecuteSql(ReminderTable::InsertStatement(), params), 1);
        }
    };
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("begin")), 1);
    insert(24000);
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("commit")), 1);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().size(), 24000);

    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("begin")), 1);
    insert(100);
    // The 100 new rows are not committed yet. A second connection would see only the first 24000,
    // so reading the upper half there would lose them, and the cache would not reach 24100.
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().size(), 24100);
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("commit")), 1);
}

TEST_F(ReminderManagerTest, RepeatCountersRestartAtALoadExceptStoredCyclicOnes)
{
    // Each of the three may fire once. They differ in kind and in where the counter is kept, and
    // that decides what a load does to it.
    const int32_t daily = add(K(Kind::Daily, At(2024, 3, 1, 9)).repeatLimit(1, CountMode::Stored));
    const int32_t cyclicMemory = add(K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(1, CycleUnit::Day).repeatLimit(1, CountMode::InMemory));
    const int32_t cyclicStored = add(K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(1, CycleUnit::Day).repeatLimit(1, CountMode::Stored));
    ASSERT_EQ(manager.LoadReminders(), 1);

    const auto firedAt = [this](DateTime now) {
        clock.set(now);
        ReminderList out;
        manager.DueReminders(out);
        std::vector<int32_t> ids;
        for (const ReminderRecord& r : out) {
            ids.push_back(r.id);
        }
        return ids;
    };
    EXPECT_EQ(firedAt(At(2024, 3, 1, 9)), (std::vector<int32_t>{daily, cyclicMemory, cyclicStored}));
    EXPECT_EQ(firedAt(At(2024, 3, 2, 9)), std::vector<int32_t>{});
    // On 1 March all three used up their limit, and on 2 March none fired. This load sets the
    // counters of the daily and the in-memory cyclic reminder back, so both fire again on 3 March.
    // The stored cyclic one reads its 1 back from the row and stays silent.
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(firedAt(At(2024, 3, 3, 9)), (std::vector<int32_t>{daily, cyclicMemory}));
    EXPECT_EQ(manager.cache()[2].cfjs, 1);
}

TEST_F(ReminderManagerTest, MinutesFromLoadCountFromTheLoadMoment)
{
    add(K(Kind::Cyclic, At(2024, 1, 1, 9, 0, 0)).cycle(10, CycleUnit::MinuteFromLoad));
    clock.set(At(2024, 3, 1, 8, 3, 17));
    ASSERT_EQ(manager.LoadReminders(), 1);
    // For this unit the load replaces the stored start of 1 January with the load moment, seconds
    // included. Ten minutes from 08:03:17 make the first firing 08:13:17, and 08:13:16 is still
    // too early.
    EXPECT_EQ(manager.cache().first().ksdate, At(2024, 3, 1, 8, 3, 17));
    EXPECT_EQ(manager.cache().first().txdate, At(2024, 3, 1, 8, 3, 17));
    EXPECT_EQ(due(At(2024, 3, 1, 8, 13, 16)), 0);
    EXPECT_NE(due(At(2024, 3, 1, 8, 13, 17)), 0);
}

// A restart between setting a snooze and its moment: the snooze is still there and fires once.
TEST_F(ReminderManagerTest, ASnoozeOfAMinutesFromLoadReminderSurvivesARestart)
{
    const int32_t id = add(K(Kind::Cyclic, At(2024, 1, 1, 9, 0, 0)).cycle(10, CycleUnit::MinuteFromLoad));
    ASSERT_EQ(manager.LoadReminders(), 1);
    ASSERT_EQ(manager.SetNextTime(id, 1, At(2024, 3, 1, 8, 5, 0)), 1);

    // The restart is a load one minute later. It moves ksdate to 08:01:00, as for any reminder of
    // this unit, but must leave txdate alone because a snooze is pending.
    clock.set(At(2024, 3, 1, 8, 1, 0));
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().first().xctx, 1);
    EXPECT_EQ(manager.cache().first().txdate, At(2024, 3, 1, 8, 5, 0));
    EXPECT_EQ(manager.cache().first().ksdate, At(2024, 3, 1, 8, 1, 0));
    int fired = 0;
    for (DateTime t = At(2024, 3, 1, 8, 1, 1); t <= At(2024, 3, 1, 8, 10, 59); t = t.addSeconds(1)) {
        if (due(t) == id) {
            ++fired;
            // 08:11:00 is the first regular firing, ten minutes after the load, yet the loop ends
            // one second before it. The snooze at 08:05:00 is therefore the only firing that can
            // be counted.
            EXPECT_TRUE(t == At(2024, 3, 1, 8, 5, 0) || t == At(2024, 3, 1, 8, 11, 0)) << FormatDateTime(t, 0).toStdString();
        }
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(manager.cache().first().xctx, 0);
}

// A row holding the largest values its columns allow loads at once and never stalls a tick.
TEST_F(ReminderManagerTest, ExtremeIntervalsLoadAndTickPromptly)
{
    constexpr int32_t most = 2147483647;
    // Takes the units from Minute to MinuteFromLoad one by one, which relies on their values being
    // consecutive. Each gets the largest and the smallest 32-bit interval; the smallest is written
    // -most - 1 because its positive counterpart does not fit an int32_t.
    for (int32_t unit = CycleUnit::Minute; unit <= CycleUnit::MinuteFromLoad; ++unit) {
        add(K(Kind::Cyclic, At(2020, 6, 1, 9)).cycle(most, unit).advance(most, TimeUnit::Day));
        add(K(Kind::Cyclic, At(2020, 6, 1, 9)).cycle(-most - 1, unit).advance(most, TimeUnit::Minute));
    }
    ReminderRecord monthly = K(Kind::Monthly, At(2020, 6, 1, 9)).advance(most, TimeUnit::Hour);
    // Twenty digits do not fit even a 64-bit integer, so reading this field has to cope with
    // overflow as well as with a day no month has.
    monthly.txdays = QStringLiteral("99999999999999999999");
    add(monthly);
    ReminderRecord yearly = K(Kind::Yearly, At(2020, 6, 1, 9)).advance(most, TimeUnit::Minute);
    yearly.txmonth = QStringLiteral("-99999999999");
    yearly.txdays = QStringLiteral("31");
    add(yearly);
    clock.set(At(2024, 5, 30, 8, 0, 0));
    ASSERT_EQ(manager.LoadReminders(), 1);
    // Nothing is checked about what fires. The 600 ticks only have to finish: stepping through a
    // huge interval or notice period one unit at a time would show as a hanging test.
    for (DateTime t = At(2024, 5, 30, 8, 0, 0); t < At(2024, 5, 30, 8, 10, 0); t = t.addSeconds(1)) {
        due(t);
    }
}

TEST_F(ReminderManagerTest, PausesAndSnoozesGoToTheRowExceptThePauseUntilTheNextLoad)
{
    const int32_t id = add(K(Kind::Daily, At(2024, 3, 1, 9)));
    ASSERT_EQ(manager.LoadReminders(), 1);
    // Status 2 is the pause until the next load: the cached record is paused with txzt 1, but the
    // row is not written, so loading again ends it. Status 1, further down, is written and
    // survives the load.
    EXPECT_EQ(manager.SetStatus(id, 2), 1);
    EXPECT_EQ(manager.cache().first().txzt, 1);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().first().txzt, 0);

    EXPECT_EQ(manager.SetStatus(id, 1), 1);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().first().txzt, 1);
    EXPECT_EQ(manager.SetStatus(id, 0), 1);
    EXPECT_EQ(manager.cache().first().txzt, 0);
    // A status other than 0, 1 or 2 is refused, and so is an id that does not exist.
    EXPECT_EQ(manager.SetStatus(id, 3), 0);
    EXPECT_EQ(manager.SetStatus(id + 1, 1), 0);

    EXPECT_EQ(manager.SetNextTime(id, 1, At(2024, 3, 1, 8, 30)), 1);
    ASSERT_EQ(manager.LoadReminders(), 1);
    EXPECT_EQ(manager.cache().first().xctx, 1);
    EXPECT_EQ(manager.cache().first().txdate, At(2024, 3, 1, 8, 30));
    // With flag 0 the moment passed in is ignored: txdate goes back to the reminder's start, 1
    // March 09:00, and not to 2030.
    EXPECT_EQ(manager.SetNextTime(id, 0, At(2030, 1, 1)), 1);
    EXPECT_EQ(manager.cache().first().txdate, At(2024, 3, 1, 9));
    EXPECT_EQ(manager.SetNextTime(id + 1, 1, At(2024, 3, 1, 8, 30)), 0);

    // Closed store: the statement fails and the cache keeps what the table holds.
    manager.CloseStore();
    EXPECT_EQ(manager.SetStatus(id, 1), 0);
    EXPECT_EQ(manager.cache().first().txzt, 0);
}

TEST_F(ReminderManagerTest, ADeleteDropsTheCachedReminderOnlyWhenItsRowIsGone)
{
    const int32_t kept = add(K(Kind::Daily, At(2024, 3, 1, 9)));
    const int32_t deleted = add(K(Kind::Daily, At(2024, 3, 1, 10)));
    const int32_t goneBehindTheBack = add(K(Kind::Daily, At(2024, 3, 1, 11)));
    ASSERT_EQ(manager.LoadReminders(), 1);

    EXPECT_EQ(manager.DeleteReminder(deleted), 1);
    EXPECT_EQ(manager.FindCached(deleted), 0);
    EXPECT_EQ(manager.CountReminders(), 2);

    // Nothing was deleted, yet the row is not there: the cache follows the table.
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("delete from txsj where id=?"), {goneBehindTheBack}), 1);
    // The answer 0 means that this call deleted no row, not that the reminder is still there. A
    // caller that wants to know has to ask FindCached.
    EXPECT_EQ(manager.DeleteReminder(goneBehindTheBack), 0);
    EXPECT_EQ(manager.FindCached(goneBehindTheBack), 0);

    // The statement cannot run: the row may still be there, so the reminder stays.
    manager.CloseStore();
    EXPECT_EQ(manager.DeleteReminder(kept), 0);
    EXPECT_EQ(manager.FindCached(kept), 1);
    // Opening the file again shows that keeping the reminder was right: its row is the one that
    // remains of three.
    ASSERT_EQ(manager.OpenStore(path, Key), 1);
    EXPECT_EQ(manager.CountReminders(), 1);
}

TEST_F(ReminderManagerTest, EveryChangeThatSucceededIsAnnouncedOnce)
{
    std::vector<std::pair<ReminderChange::Kind, int32_t>> heard;
    // The listener writes to heard, a local of this test, while the manager belongs to the fixture
    // and lives longer. The ticket is needed to take the listener off again before heard goes
    // away.
    const int ticket = manager.Changes().Listen([&heard](const ReminderChange& change) {
        heard.emplace_back(change.kind, change.id);
    });
    using Kind = ReminderChange::Kind;
    const int32_t id = add(K(ReminderKind::Daily, At(2024, 3, 1, 9)));
    ASSERT_EQ(manager.SetStatus(id, 1), 1);
    ASSERT_EQ(manager.SetStatus(id, 0), 1);
    EXPECT_EQ(manager.SetStatus(id + 7, 1), 0);
    ASSERT_EQ(manager.LoadReminders(), 1);
    ASSERT_EQ(manager.DeleteReminder(id), 1);
    EXPECT_EQ(manager.DeleteReminder(id), 0);
    // Only calls that succeeded appear. The status change for an unknown id and the second delete
    // answered 0 and left no entry, and a reload carries id 0 because it concerns no single
    // reminder.
    const std::vector<std::pair<Kind, int32_t>> expected{
        {Kind::Saved, id}, {Kind::StatusChanged, id}, {Kind::StatusChanged, id}, {Kind::Reloaded, 0},
        {Kind::Deleted, id}};
    EXPECT_EQ(heard, expected);

    manager.Changes().Forget(ticket);
    // A save that would have been announced. The count of what was heard must stay as it is, now
    // that the listener is gone.
    add(K(ReminderKind::Daily, At(2024, 3, 1, 9)));
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(ReminderManagerTest, AWriteThatChangesNoRowFailsAndLeavesTheCache)
{
    const int32_t id = add(K(Kind::Daily, At(2024, 3, 1, 9)));
    ReminderRecord changed = manager.CopyReminder(id);
    changed.txbt = QStringLiteral("changed");
    // The row and the admin row go behind the manager's back; the cache still holds the id.
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("delete from txsj where id=?"), {id}), 1);
    ASSERT_EQ(manager.ExecuteSql(QStringLiteral("delete from yhsj")), 1);
    // Taken after both deletes, so it still contains the reminder whose row is gone. Each write
    // below must leave exactly this state, which also lets the cases run in any order.
    const ReminderList cached = manager.cache();

    struct Case
    {
        const char* write;
        // Holds lambdas of different types in one table. They capture the test's locals by
        // reference, so the table must not outlive the test.
        std::function<int()> run;
    };
    const Case cases[] = {
        {"snooze", [&] { return manager.SetNextTime(id, 1, At(2024, 3, 1, 8, 30)); }},
        {"clear the snooze", [&] { return manager.SetNextTime(id, 0, At(2024, 3, 1, 8, 30)); }},
        {"pause", [&] { return manager.SetStatus(id, 1); }},
        {"resume", [&] { return manager.SetStatus(id, 0); }},
        {"save", [&] { return manager.SaveReminder(changed); }},
        {"password digest", [&] { return manager.WriteDigest(QString::fromLatin1(InitialPasswordDigest)); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.run(), 0) << c.write;
        EXPECT_EQ(manager.cache(), cached) << c.write;
    }
}

TEST_F(ReminderManagerTest, ATickNeedsNoDatabase)
{
    const int32_t once = add(K(Kind::Once, At(2024, 3, 1, 9)));
    const int32_t snoozed = add(K(Kind::Once, At(2024, 2, 1, 9)).snooze(At(2024, 3, 1, 9)));
    ASSERT_EQ(manager.LoadReminders(), 1);
    // From here on a write to the row cannot succeed. Both reminders must still come out, in cache
    // order, and the snooze must be cleared in the cache, or it would stay due.
    manager.CloseStore();
    clock.set(At(2024, 3, 1, 9));
    ReminderList out;
    manager.DueReminders(out);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].id, once);
    EXPECT_EQ(out[1].id, snoozed);
    EXPECT_EQ(manager.cache()[1].xctx, 0);
}

TEST_F(ReminderManagerTest, SearchesFillListFieldsAndLeaveTheCacheAlone)
{
    ReminderRecord a = K(Kind::Once, At(2024, 3, 7, 10));
    a.txbt = QStringLiteral("买菜");
    a.txnr = QStringLiteral("记得买 tomatoes");
    a.txlx = QStringLiteral("家务");
    a.txyy = QStringLiteral("music.mp3");
    ReminderRecord b = K(Kind::Once, At(2024, 3, 5, 10));
    b.txbt = QStringLiteral("开会");
    b.txnr = QStringLiteral("带 Tomatoes 报告");
    b.txlx = QStringLiteral("工作");
    const int32_t idA = add(a);
    const int32_t idB = add(b);
    const ReminderList cacheBefore = manager.cache();

    ReminderList found;
    // The label chooses the column to search. The match ignores case, as "tomato" also finds
    // "Tomatoes", and the result is ordered by start, so b on 5 March comes before a on 7 March.
    // The records hold the title but not the content or sound, so they serve a list and must not
    // be saved back.
    EXPECT_EQ(manager.QueryReminders(QStringLiteral("提醒内容："), QStringLiteral("tomato"), found), 2);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].id, idB); // by ksdate
    EXPECT_EQ(found[1].id, idA);
    EXPECT_EQ(found[1].txbt, a.txbt);
    EXPECT_TRUE(found[1].txnr.isEmpty());
    EXPECT_TRUE(found[1].txyy.isEmpty());

    EXPECT_EQ(manager.QueryReminders(QStringLiteral("提醒标题："), QStringLiteral("开"), found), 1);
    EXPECT_EQ(manager.QueryReminders(QStringLiteral("提醒类型："), QStringLiteral("家"), found), 1);
    EXPECT_EQ(found[0].id, idA);
    // An empty label and text select every reminder, and the last argument sets the order.
    EXPECT_EQ(manager.QueryReminders(QString(), QString(), found, QStringLiteral("id")), 2);
    EXPECT_EQ(found[0].id, idA);
    // An order text that is not a known column is not used. The result falls back to the order by
    // start, with idB first, and the counts show that both rows are still there.
    EXPECT_EQ(manager.QueryReminders(QString(), QString(), found, QStringLiteral("id; delete from txsj")), 2);
    EXPECT_EQ(found[0].id, idB);
    // Quotes in the search text are matched as ordinary characters, so nothing is found. An
    // unknown label also finds nothing, rather than everything, and the output list is left empty.
    EXPECT_EQ(manager.QueryReminders(QStringLiteral("提醒标题："), QStringLiteral("' or '1'='1"), found), 0);
    EXPECT_EQ(manager.QueryReminders(QStringLiteral("其它："), QStringLiteral("开"), found), 0);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(manager.CountReminders(), 2);
    EXPECT_EQ(manager.cache(), cacheBefore);
}

TEST_F(ReminderManagerTest, TypeListOffersTheStoredTypesOrTheDefault)
{
    // With no types stored, the list offers one default type. Passing true puts the entry for all
    // reminders in front of it.
    EXPECT_EQ(manager.FillTypeList(true), (QStringList{u"全部提醒"_qs, u"普通提醒"_qs}));
    EXPECT_EQ(manager.FillTypeList(false), QStringList{u"普通提醒"_qs});
    ReminderRecord r = K(Kind::Once, At(2024, 3, 5, 10));
    r.txlx = QStringLiteral("工作");
    add(r);
    // The same type stored twice is offered once, and the default is gone as soon as a stored type
    // exists.
    add(r);
    EXPECT_EQ(manager.FillTypeList(true), (QStringList{u"全部提醒"_qs, u"工作"_qs}));
}

TEST_F(ReminderManagerTest, AFailedLoadKeepsTheCacheAndCopiesGoOut)
{
    const int32_t id = add(K(Kind::Once, At(2024, 3, 5, 10)));
    // The query fails on a table that does not exist. The cache is replaced only by a load that
    // succeeded, so the reminder is still found.
    EXPECT_EQ(manager.LoadReminders(QStringLiteral("select * from no_such_table")), 0);
    EXPECT_EQ(manager.FindCached(id), 1);
    ReminderList out;
    // The third argument receives the loaded reminders as copies: changing the title in out does
    // not reach the cache.
    ASSERT_EQ(manager.LoadReminders({}, {}, &out), 1);
    ASSERT_EQ(out.size(), 1);
    out[0].txbt = QStringLiteral("copy");
    EXPECT_EQ(manager.cache().first().txbt, u"标题"_qs);
    // RemoveCached takes the reminder out of memory only. A second call finds nothing and answers
    // 0, while the table still counts one row.
    EXPECT_EQ(manager.RemoveCached(id), 1);
    EXPECT_EQ(manager.RemoveCached(id), 0);
    EXPECT_EQ(manager.CountReminders(), 1);
}

TEST_F(ReminderManagerTest, PasswordAndPermissionsGoThroughTheReminderFile)
{
    EXPECT_TRUE(manager.CheckPassword(u"580417"));
    EXPECT_FALSE(manager.CheckPassword(u"580418"));
    // No digest was written in this test, so the value read here is the one the data file was
    // created with.
    EXPECT_EQ(manager.StoredDigest(), QString::fromLatin1(InitialPasswordDigest));
    // Neighbouring flags differ, so a value written to or read from the column next to its own
    // would show.
    EXPECT_EQ(manager.WritePermissions({1, 0, 1, 0, 1, 0}), 1);
    EXPECT_EQ(manager.ReadPermissions(), (PermissionFlags{1, 0, 1, 0, 1, 0}));
}

TEST_F(ReminderManagerTest, AReadOnlyStoreRefusesEveryChange)
{
    // Overdue at the fixture's clock, so loading wants to clear it in the row as well, which this
    // reader cannot do. The load must succeed all the same.
    const int32_t id = add(K(Kind::Once, At(2024, 2, 1, 10)).snooze(At(2024, 2, 2, 10)));
    manager.CloseStore();
    ReminderManager reader(clock);
    ASSERT_EQ(reader.OpenStoreReadOnly(path, Key), 1);
    ASSERT_EQ(reader.LoadReminders(), 1);
    EXPECT_EQ(reader.cache().first().xctx, 0);
    ReminderRecord r = K(Kind::Once, At(2024, 3, 5, 10));
    r.id = 0;
    EXPECT_EQ(reader.SaveReminder(r), 0);
    EXPECT_EQ(reader.SetStatus(id, 1), 0);
    EXPECT_EQ(reader.ExecuteSql(QStringLiteral("delete from txsj")), 0);
    EXPECT_EQ(reader.CountReminders(), 1);
    ReminderList rows;
    ASSERT_EQ(reader.QueryReminders(QString(), QString(), rows), 1);
    EXPECT_EQ(rows.first().xctx, 1); // dropped in memory only
    // Opening for reading must not create a missing file, so the refusal is followed by a look at
    // the disk.
    EXPECT_FALSE(ReminderManager(clock).OpenStoreReadOnly(dir.filePath(QStringLiteral("missing.dat")), Key));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing.dat"))));
}

TEST_F(ReminderManagerTest, CompactionClosesTheStoreAndKeepsTheRows)
{
    add(K(Kind::Once, At(2024, 3, 5, 10)));
    // The expected answer here is 0, unlike the 1 of opening or loading. The store is closed
    // afterwards, so the caller has to open it again before the rows can be counted.
    EXPECT_EQ(manager.CloseAndCompact(path, Key), 0);
    EXPECT_FALSE(manager.isOpen());
    ASSERT_EQ(manager.OpenStore(path, Key), 1);
    EXPECT_EQ(manager.CountReminders(), 1);
}

} // namespace
} // namespace tavrin
