// Bulk insert and read-back of reminder rows through the store's connection and recordset.
#include "reminders/engine/ReminderTableColumns.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "store/Pbkdf2Sha1.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

namespace tavrin {
namespace {

// Times the store from the file up to the recordset: writing 100,000 rows, reading them all back,
// opening a file and deriving its key. A helper owns a temporary data file with an open connection
// and an attached recordset, and fills it in one transaction. The insert benchmark makes a new
// file for each pass, while the read benchmark fills one file and queries it repeatedly. The last
// three separate the cost of opening from that of the derivation, the derivation being run with
// two compressions.
constexpr int RowCount = 100000;

// The values are bound by position, so this column order and the order in reminderValues must
// change together. The id is not in the list, although the read-back asks for it.
const QString InsertReminder = QStringLiteral(
    "insert into txsj(ksdate,jsdate,kstime,jstime,txdate,txfs,txrw,cfsj,cfdw,tqsj,tqdw,txweek,notxweek,txmonth,"
    "nlyear,nlry,txdays,txbt,txnr,txyy,txcx,txwy,txlx,cfcs,cfjs,cfcsdw,bytx,txzt,xctx,djsj,gbcksj,gjys,qzzx,txdz,"
    "tjdate,gxdate) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

// The read-back looks up each of these by name in every row, so the lookup is part of its cost.
// The query selects all columns, but cfjs, tjdate and gxdate are not read.
const QStringList ReadColumns{
    "id",     "ksdate", "jsdate", "kstime", "jstime", "txdate", "txfs",   "txrw",   "cfsj", "cfdw",   "tqsj", "tqdw",
    "txweek", "notxweek", "txmonth", "nlyear", "txdays", "txlx", "txbt", "txnr", "txyy", "txcx", "txwy", "nlry",
    "cfcs",   "cfcsdw", "bytx",   "txzt",   "xctx",   "djsj",   "gbcksj", "gjys", "qzzx", "txdz"};

// Builds row i without any randomness, so every run writes the same data. Starts lie 97 seconds
// apart: row 0 begins at 2024-01-01 08:00:00 and row 99,999 at 2024-04-22 14:25:03. The kinds
// repeat through i % 9 for txfs and i % 6 for txrw.
DbParams reminderValues(int i)
{
    const DateTime start = DateTime::fromParts(2024, 1, 1, 8, 0, 0).addSeconds(int64_t{i} * 97);
    const DateTime now = DateTime::fromParts(2024, 1, 1);
    return {start, start, start, start, start, i % 9, i % 6, 1, 4, 0, 5,
            QStringLiteral("2-4-6"), QString(), QStringLiteral("3"), 2024, 0, QStringLiteral("15"),
            QStringLiteral(u"提醒标题 %1").arg(i), QStringLiteral(u"提醒内容：开会、交报告、给家里打电话。%1").arg(i),
            QString(), QString(), QString(), QStringLiteral(u"普通提醒"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, now, now};
}

class ReminderFile
{
public:
    ReminderFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("tx6.dat"));
        // Each step needs the one before it: the file must exist to be opened, and the recordset
        // is attached to the open connection. A failure leaves m_ready false, which insertAll
        // reports.
        m_ready = CreateDataFile(path, m_key, ReminderTable::Layout) && link.connection.open(path, m_key)
            && link.recordset.attach(link.connection);
    }

    // Writes all rows or none: the first failed insert rolls the transaction back and returns
    // false. A file that was not set up returns false before BEGIN is sent.
    bool insertAll()
    {
        if (!m_ready || !link.connection.execute(QStringLiteral("BEGIN"))) {
            return false;
        }
        for (int i = 0; i < RowCount; ++i) {
            if (!link.connection.execute(InsertReminder, reminderValues(i))) {
                // The insert has failed already; the rollback's own result changes nothing.
                static_cast<void>(link.connection.execute(QStringLiteral("ROLLBACK")));
                return false;
            }
        }
        return link.connection.execute(QStringLiteral("COMMIT")) == 1;
    }

    DbLink link;

private:
    QTemporaryDir m_dir;
    QString m_key = QStringLiteral(u"※→←↑qbnrwy3↓§№");
    bool m_ready = false;
};

void BM_InsertRemindersInOneTransaction(benchmark::State& state)
{
    for (auto _ : state) {
        // Creating and opening the file includes a key derivation, so the timer is stopped for it
        // and the figure covers the inserts and the commit.
        state.PauseTiming();
        ReminderFile file;
        state.ResumeTiming();
        if (!file.insertAll()) {
            state.SkipWithError("insert failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
// A fixed count of three keeps the run short, as each pass writes 100,000 rows to a new file.
BENCHMARK(BM_InsertRemindersInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadBackAllReminders(benchmark::State& state)
{
    ReminderFile file;
    if (!file.insertAll()) {
        state.SkipWithError("insert failed");
        return;
    }
    for (auto _ : state) {
        DbRecordset& rows = file.link.recordset;
        if (!rows.openQuery(QStringLiteral("select * from txsj"))) {
            state.SkipWithError("query failed");
            return;
        }
        // The sum makes use of every value, so that no read can be optimised away. Text adds its
        // length and other kinds their number: a txweek of 2-4-6 adds 5, an nlyear of 2024 adds
        // 2024.
        int64_t sum = 0;
        for (; !rows.atEnd(); rows.moveNext()) {
            for (const QString& column : ReadColumns) {
                const DbValue& value = rows.field(column);
                sum += value.kind() == DbValue::Kind::Text ? value.toText().size() : value.toInt64();
            }
            benchmark::DoNotOptimize(rows.readDateTime(u"ksdate"));
        }
        benchmark::DoNotOptimize(sum);
        // The item rate below assumes RowCount rows per pass, so a result of any other size stops
        // the benchmark instead of giving a wrong rate.
        if (rows.rowCount() != RowCount) {
            state.SkipWithError("wrong row count");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_ReadBackAllReminders)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening one data file with its key: almost all of it is the key derivation, which every
// file pays once per opening. The start-up figures are compared against it.
void BM_OpenDataFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jsb6.dat"));
    const QString key = QStringLiteral(u"※→←↑qbnrwy3↓§№");
    if (CreateDataFile(path, key, ReminderTable::Layout) != 1) {
        state.SkipWithError("could not create the file");
        return;
    }
    for (auto _ : state) {
        // The connection is local to the pass and destroyed at its end, so each open starts from a
        // new connection and derives the key again.
        DbConnection connection;
        if (!connection.open(path, key)) {
            state.SkipWithError("open failed");
            return;
        }
    }
}
// Ten repetitions are reported only as aggregates such as mean, median and standard deviation.
BENCHMARK(BM_OpenDataFile)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The derivation alone, with the data files' parameters: a 32-byte key, 64,000 iterations.
void BM_DeriveDataFileKey(benchmark::State& state)
{
    // The passphrase bytes and the salt are prepared outside the loop, so only the derivation is
    // timed. The 32 hex digits give a 16-byte salt, fixed so that each pass does the same work.
    const QByteArray passphrase = QStringLiteral(u"※→←↑qbnrwy3↓§№").toUtf8();
    const QByteArray salt = QByteArray::fromHex("8f3e2a1b4c5d6e7f8091a2b3c4d5e6f7");
    for (auto _ : state)
        benchmark::DoNotOptimize(Pbkdf2HmacSha1(passphrase, salt, 64000, 32));
}
BENCHMARK(BM_DeriveDataFileKey)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same through the crypto library's compression, what runs where the processor lacks the
// SHA instructions.
void BM_DeriveDataFileKeyLibraryCompression(benchmark::State& state)
{
    const QByteArray passphrase = QStringLiteral(u"※→←↑qbnrwy3↓§№").toUtf8();
    const QByteArray salt = QByteArray::fromHex("8f3e2a1b4c5d6e7f8091a2b3c4d5e6f7");
    // The passphrase, salt, iteration count and key length equal those of BM_DeriveDataFileKey, so
    // a difference between the two figures comes from the compression; keep them the same.
    for (auto _ : state)
        benchmark::DoNotOptimize(Pbkdf2HmacSha1(passphrase, salt, 64000, 32, Sha1Compression::Library));
}
BENCHMARK(BM_DeriveDataFileKeyLibraryCompression)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace tavrin
