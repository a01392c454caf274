// Restores and compacts the reminder file of a data folder without end, for the crash test
// to kill at random moments. Tells "ready" once the file is open, and the name of each step
// as it begins.
#include "backup/CompactionOperation.h"
#include "backup/DataFileListener.h"
#include "backup/LiveDataFiles.h"
#include "backup/ReminderLiveFile.h"
#include "backup/RestoreOperation.h"
#include "backup/SideLiveFile.h"
#include "backup/TickPause.h"
#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "store/DbLink.h"
#include "store/ScratchFiles.h"

#include <QDir>

#include <cstdio>
#include <utility>

using namespace tavrin;

namespace {

// Fills the place of the tick in a process that has none to pause.
class NoTick final : public TickPause
{
public:
    void pauseTick() override { }
    void resumeTick() override { }
};

// Takes the reload notices that the operations send; there are no windows here to pass them on to.
class NoWindows final : public DataFileListener
{
public:
    void dataFileReloaded(DataFile) override { }
    void firedRemindersInvalid() override { }
};

void say(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is buffered in blocks, so without the flush the test would wait in vain for
    // "ready", and lines still in the buffer would be lost in the kill.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: restore_crash_worker FOLDER KEY old-first|restored-first\n", stderr);
        // Each failure returns a code of its own, 2 to 5. That is a normal exit, which the test
        // tells from a kill and reports as an error.
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString key = QString::fromLocal8Bit(argv[2]);
    // As the program does at start-up, before anything is open.
    RemoveLeftoverScratchFiles(folder.path());

    SystemClock clock;
    ReminderManager manager(clock);
    DbLink contacts;
    DbLink notes;
    ReminderLiveFile reminders(manager, folder.filePath(DataFileName(DataFile::Reminders)), key);
    SideLiveFile contactsFile(DataFile::Contacts, contacts, folder.filePath(DataFileName(DataFile::Contacts)), key);
    SideLiveFile notesFile(DataFile::Notes, notes, folder.filePath(DataFileName(DataFile::Notes)), key);
    // All three have to open, though only the reminder file is restored and compacted: the
    // operations are given the whole set.
    if (!reminders.reopen() || !contactsFile.reopen() || !notesFile.reopen()) {
        std::fputs("the data files do not open\n", stderr);
        return 3;
    }
    const LiveDataFiles files{ reminders, contactsFile, notesFile };
    NoTick tick;
    NoWindows windows;
    // The callback supplies stand-by permission flags for when no other data file can give them.
    const RestoreOperation restore(files, key, tick, windows, [] { return PermissionFlags{}; });
    const CompactionOperation compaction(files, key, tick, windows);
    // Comes after everything is open and built, so the delay the test counts from this line falls
    // within the loop below.
    say("ready");

    const QString backups[]
        = { folder.filePath(QStringLiteral("restored.TXB6")), folder.filePath(QStringLiteral("old.TXB6")) };
    // Ends only by a failure or by being killed.
    for (;;) {
        for (const QString& backup : backups) {
            // Printed before the work starts, so the test's count includes a restore cut short by
            // the kill.
            say("restore");
            if (!restore.run(DataFile::Reminders, backup).succeeded) {
                std::fputs("a restore failed\n", stderr);
                return 4;
            }
            say("compact");
            if (!compaction.run(DataFile::Reminders).succeeded) {
                std::fputs("a compaction failed\n", stderr);
                return 5;
            }
        }
    }
}
