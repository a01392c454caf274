/*
 * Compacts real data files that are in use and checks what becomes of the rows, the file, the
 * reminder tick and the listener. One test thins out each file and compares rows and size before
 * and after; the other puts in a compactor that fails and expects the very same bytes. Both also
 * check that the file is open again afterwards and the tick is running.
 */
#include "BackupRig.h"

#include "backup/BackupMessages.h"
#include "backup/CompactionOperation.h"

#include <QFileInfo>

namespace tavrin {
namespace {

using test::BackupRig;

TEST(CompactionOperation, MassDeletesShrinkEachFileAndKeepEveryRow)
{
    BackupRig rig;
    for (DataFile file : { DataFile::Reminders, DataFile::Contacts, DataFile::Notes }) {
        const std::string what = DataFileName(file).toStdString();
        rig.addRows(file, 400);
        // Keeps ids 10, 20 and so on up to 400, which is 40 rows. SQLite by default keeps the
        // freed pages in the file, so the size shrinks only through the compaction.
        rig.executeOnLive(
            file, QStringLiteral("delete from %1 where id % 10 <> 0").arg(QLatin1String(BackupKindOf(file).table)));
        const QStringList rows = BackupRig::rowsOf(rig.livePath(file), file);
        ASSERT_EQ(rows.size(), 40) << what;
        const qint64 sizeBefore = QFileInfo(rig.livePath(file)).size();
        // One rig serves all three rounds, so pauses are taken as a difference and the list of
        // reloads is emptied.
        const int pausesBefore = rig.tick.pauses;
        rig.listener.reloaded.clear();

        const BackupOutcome outcome
            = CompactionOperation(rig.files, BackupRig::key(), rig.tick, rig.listener).run(file);

        EXPECT_TRUE(outcome.succeeded) << what;
        EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(file).compactDone }) << what;
        EXPECT_EQ(BackupRig::rowsOf(rig.livePath(file), file), rows) << what;
        EXPECT_LT(QFileInfo(rig.livePath(file)).size(), sizeBefore / 2) << what;
        EXPECT_EQ(rig.files.of(file).verifiedValues()->rowCount, 40) << what << ": open again";
        EXPECT_EQ(rig.listener.reloaded, std::vector<DataFile>{ file }) << what;
        // Only the reminder file makes the operation pause the tick, and just once; contacts and
        // notes leave it running.
        EXPECT_EQ(rig.tick.pauses - pausesBefore, file == DataFile::Reminders ? 1 : 0) << what;
        EXPECT_FALSE(rig.tick.paused) << what;
    }
    EXPECT_EQ(rig.manager.cache().size(), 40);
    EXPECT_EQ(rig.listener.firedDropped, 0) << "ids stay the same, the pop-up keeps its queue";
}

TEST(CompactionOperation, FailureLeavesTheFileAsItWasAndOpen)
{
    BackupRig rig;
    rig.addRows(DataFile::Reminders, 30);
    const QByteArray before = BackupRig::bytesOf(rig.livePath(DataFile::Reminders));
    CompactionOperation operation(rig.files, BackupRig::key(), rig.tick, rig.listener);
    // Reports failure without touching either path, so the live file must come out byte for byte
    // as it went in.
    operation.setCompactor(DataFileCompactor([](const QString&, const QString&) { return false; }));

    const BackupOutcome outcome = operation.run(DataFile::Reminders);

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.messages, QStringList{ BackupMessagesOf(DataFile::Reminders).compactFailed });
    EXPECT_EQ(BackupRig::bytesOf(rig.livePath(DataFile::Reminders)), before);
    EXPECT_TRUE(rig.manager.isOpen());
    EXPECT_EQ(rig.manager.cache().size(), 30);
    EXPECT_FALSE(rig.tick.paused);
}

} // namespace
} // namespace tavrin
