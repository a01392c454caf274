/*
 * Checks a backup against its kind and key, then puts a prepared copy of it in place of the live
 * data file. check() tells the caller whether to go on, ask for a password or stop; run() does the
 * work and tests the kind again on its own copy, since the backup may have changed in between.
 * prepareCopy() takes the steps that can fail early while the live file is still open, so the live
 * file is closed only around the rename. Reminders take two extra steps: the tick is held, and the
 * listener hears that fired reminders no longer count.
 */
#include "RestoreOperation.h"

#include "BackupCheck.h"
#include "BackupKind.h"
#include "BackupMessages.h"
#include "BackupPassword.h"
#include "DataFileListener.h"
#include "FileCopy.h"
#include "LiveDataFiles.h"
#include "TickPause.h"

#include "store/DbConnection.h"
#include "store/ScratchFiles.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

namespace tavrin {

RestoreOperation::RestoreOperation(
    const LiveDataFiles& files, QString key, TickPause& tick, DataFileListener& listener, ProgramFlags programFlags)
    : m_files(files)
    , m_key(std::move(key))
    , m_tick(tick)
    , m_listener(listener)
    , m_programFlags(std::move(programFlags))
    , m_replaceFile(&DataFileCompactor::renameOver)
{
}

QString RestoreOperation::wrongPasswordMessage(DataFile file)
{
    return BackupMessagesOf(file).restoreWrongPassword;
}

RestoreOperation::Check RestoreOperation::check(DataFile file, const QString& backupPath) const
{
    const BackupMessages& messages = BackupMessagesOf(file);
    switch (CheckBackupFile(backupPath, m_key, file)) {
    case BackupFileState::CannotOpen:
        return { Readiness::Refused, messages.restoreConnectFailed };
    case BackupFileState::WrongKind:
        return { Readiness::Refused, messages.restoreWrongKind };
    case BackupFileState::Good:
        break;
    }
    const QString current = m_files.currentDigest(file);
    // Stored digests are compared with each other, so no password is needed to find out whether
    // one must be asked for.
    if (BackupStoredDigest(backupPath, m_key) != current) {
        return { Readiness::NeedsBackupPassword, {} };
    }
    return { Readiness::Ready, {} };
}

// The flags may come from another file than the one being restored, as the kind's flagsSource
// decides. If they can't be read there, the program's function supplies them, and without such a
// function they are default-constructed.
PermissionFlags RestoreOperation::currentFlags(DataFile file) const
{
    const DataFile source = BackupKindOf(file).flagsSource;
    if (const auto flags = m_files.of(source).permissions()) {
        return *flags;
    }
    return m_programFlags ? m_programFlags() : PermissionFlags{};
}

std::optional<QString> RestoreOperation::prepareCopy(DataFile file, const QString& backupPath, QFile& copy) const
{
    const BackupMessages& messages = BackupMessagesOf(file);
    if (!CopyFileInto(backupPath, copy)) {
        return messages.restoreCopyFailed;
    }
    // Closing writes out what QFile still buffers, so the engine, which opens the copy by name,
    // sees all of it. The scratch file itself stays until the QTemporaryFile is destroyed.
    copy.close();

    DbConnection restored;
    if (!restored.open(copy.fileName(), m_key)) {
        return messages.restoreConnectFailed;
    }
    if (CheckOpenBackupFile(restored, file) != BackupFileState::Good) {
        return messages.restoreWrongKind;
    }
    const QString digest = m_files.currentDigest(file);
    // An empty digest stops the restore before either write, so the copy never replaces the live
    // file without a digest to log in against.
    if (digest.isEmpty() || !UserTable::WriteDigest(restored, digest)
        || !UserTable::WritePermissions(restored, currentFlags(file))) {
        return messages.restorePermissionsFailed;
    }
    restored.close();

    // The engine synced its own writes; this covers the copy's bytes as a whole once more
    // before the rename makes them the live file.
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) {
        return messages.restoreCopyFailed;
    }
    return std::nullopt;
}

BackupOutcome RestoreOperation::run(DataFile file, const QString& backupPath) const
{
    const BackupMessages& messages = BackupMessagesOf(file);
    // For contacts and notes the guard gets null and does nothing. As the first local with a
    // destructor that matters here, it ends last, so the tick resumes only after the file was
    // reopened and the listener told.
    const TickPauseGuard paused(file == DataFile::Reminders ? &m_tick : nullptr);
    LiveDataFile& live = m_files.of(file);

    // The template starts from the live path because a rename can't replace a file on another file
    // system.
    QTemporaryFile copy(ScratchFileTemplate(live.path(), ScratchPurpose::Restore));
    if (!copy.open()) {
        return BackupOutcome::failure(messages.restoreCopyFailed);
    }
    if (const auto failure = prepareCopy(file, backupPath, copy)) {
        return BackupOutcome::failure(*failure);
    }

    // A connection left open across the rename would go on using the replaced file, so it must be
    // closed first.
    live.close();
    if (!m_replaceFile(copy.fileName(), live.path())) {
        // After a failed rename the old file is still at its path and is opened again. If that
        // fails too, the user gets both messages.
        BackupOutcome outcome = BackupOutcome::failure(messages.restoreCopyFailed);
        if (!live.reopen()) {
            outcome.messages << messages.reopenFailed;
        }
        return outcome;
    }
    // The rename took the scratch name away, so nothing is left for the destructor to remove.
    copy.setAutoRemove(false);
    // The rename changes a folder entry, which syncing the file's own bytes does not make durable.
    SyncFolder(QFileInfo(live.path()).absolutePath());

    // This comes before reopen(), which loads the restored reminders into the manager's cache.
    if (file == DataFile::Reminders) {
        m_listener.firedRemindersInvalid();
    }
    const bool reopened = live.reopen();
    // Even a file that did not open again is no longer the one the windows show.
    m_listener.dataFileReloaded(file);
    // A failed reopen counts as failure although the backup is already in place on disk.
    return reopened ? BackupOutcome::success(messages.restoreDone) : BackupOutcome::failure(messages.reopenFailed);
}

} // namespace tavrin
