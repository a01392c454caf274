// Kills a program that restores and compacts the reminder file at random moments and checks
// that the file it leaves always opens, is whole and holds one complete set of rows.
#include "app/ProgramDataTables.h"
#include "store/BuiltInDatabase.h"
#include "store/DbLink.h"
#include "store/ScratchFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <random>

namespace tavrin {
namespace {

// A raw key spares the key derivation on each of the many opens, so that many more kill
// points fit in the time; the pages are encrypted all the same.
const QString Key = QStringLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'");
constexpr int Trials = 210;

QStringList reminderRows(const QString& path, QString* integrity = nullptr)
{
    DbLink link;
    if (!link.connection.open(path, Key) || !link.recordset.attach(link.connection)) {
        return { QStringLiteral("<does not open>") };
    }
    if (integrity && link.recordset.openQuery(QStringLiteral("pragma integrity_check"))) {
        *integrity = link.recordset.field(0).toText();
    }
    if (!link.recordset.openQuery(QStringLiteral("select id, txbt from txsj order by id"))) {
        return { QStringLiteral("<unreadable>") };
    }
    QStringList rows;
    for (DbRecordset& r = link.recordset; !r.atEnd(); r.moveNext()) {
        rows << r.field(0).toText() + u'|' + r.field(1).toText();
    }
    return rows;
}

void fillReminders(const QString& path, int count, const QString& prefix)
{
    ASSERT_EQ(CreateDataFile(path, Key, ProgramDataTables().reminders), 1);
    DbConnection db;
    ASSERT_EQ(db.open(path, Key), 1);
    ASSERT_EQ(db.execute(QStringLiteral("begin")), 1);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(db.execute(QStringLiteral("insert into txsj(ksdate, txbt, txnr) values (?, ?, ?)"),
                      { DateTime::fromParts(2030, 1, 1).addSeconds(i * 60), prefix + QString::number(i),
                          QString(200, QChar(u'记')) }),
            1);
    }
    ASSERT_EQ(db.execute(QStringLiteral("commit")), 1);
    // Free pages, so that a compaction has work to do.
    ASSERT_EQ(db.execute(QStringLiteral("delete from txsj where id % 3 = 0")), 1);
}

TEST(RestoreCrash, KilledRestoresAndCompactionsLeaveOneWholeSetOfRows)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString live = folder.filePath(QStringLiteral("tx6.dat"));
    fillReminders(live, 300, QStringLiteral(u"旧提醒 "));
    ASSERT_TRUE(QFile::copy(live, folder.filePath(QStringLiteral("old.TXB6"))));
    fillReminders(folder.filePath(QStringLiteral("restored.TXB6")), 120, QStringLiteral(u"恢复的提醒 "));
    ASSERT_EQ(CreateDataFile(folder.filePath(QStringLiteral("txl6.dat")), Key, ProgramDataTables().contacts), 1);
    ASSERT_EQ(CreateDataFile(folder.filePath(QStringLiteral("jsb6.dat")), Key, ProgramDataTables().notes), 1);
    const QStringList oldRows = reminderRows(live);
    const QStringList restoredRows = reminderRows(folder.filePath(QStringLiteral("restored.TXB6")));
    ASSERT_EQ(oldRows.size(), 200);
    ASSERT_EQ(restoredRows.size(), 80);
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);

    std::mt19937 random(20261214);
    // Up to a little more than one restore and compaction of each backup.
    std::uniform_int_distribution<int> killAfterMs(0, 400);
    int leftOld = 0;
    int restoresBegun = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        QProcess worker;
        // Which backup goes first alternates, so that both sets of rows are replaced by the other.
        const QString order = trial % 2 ? QStringLiteral("old-first") : QStringLiteral("restored-first");
        worker.start(QStringLiteral(TAVRIN_RESTORE_CRASH_WORKER), { dir.path(), Key, order });
        ASSERT_TRUE(worker.waitForStarted(30000)) << "trial " << trial;
        QByteArray said;
        while (!said.contains("ready\n")) {
            ASSERT_TRUE(worker.waitForReadyRead(30000))
                << "trial " << trial << ": " << worker.readAllStandardError().toStdString();
            said += worker.readAllStandardOutput();
        }
        QThread::msleep(static_cast<unsigned long>(killAfterMs(random)));
        worker.kill(); // SIGKILL
        ASSERT_TRUE(worker.waitForFinished(30000));
        said += worker.readAllStandardOutput();
        ASSERT_EQ(worker.exitStatus(), QProcess::CrashExit)
            << "trial " << trial << ": the worker stopped by itself: " << worker.readAllStandardError().toStdString();
        restoresBegun += static_cast<int>(said.count("restore\n"));

        RemoveLeftoverScratchFiles(dir.path());
        QString integrity;
        const QStringList rows = reminderRows(live, &integrity);
        ASSERT_EQ(integrity, QStringLiteral("ok")) << "trial " << trial;
        ASSERT_TRUE(rows == oldRows || rows == restoredRows)
            << "trial " << trial << ": " << rows.size() << " rows, first " << rows.value(0).toStdString();
        leftOld += rows == oldRows ? 1 : 0;
        ASSERT_EQ(folder.entryList(QDir::Files, QDir::Name), files) << "trial " << trial << ": a file left behind";
    }
    // Where the kills land depends on the machine's speed, so the mix is reported, not checked.
    std::printf("%d trials, %d restores begun; the file held the old rows %d times, the restored ones %d times\n",
        Trials, restoresBegun, leftOld, Trials - leftOld);
}

} // namespace
} // namespace tavrin
