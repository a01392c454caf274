/*
 * Produces a backup in stages: refuse a live file as target, copy to a temporary file, verify that
 * copy, then rename it into place. Every failure returns before the rename, so an earlier backup
 * under the chosen name stays as it was, and the temporary file deletes itself on the way out.
 */
#include "BackupWriter.h"

#include "BackupCheck.h"
#include "BackupMessages.h"
#include "FileCopy.h"
#include "LiveDataFiles.h"
#include "VerifiedValues.h"

#include "store/DataFileCompactor.h"
#include "store/DbLink.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace tavrin {

namespace {

// Device and inode numbers identify a file whatever path, symbolic link or hard link leads to it.
// They need both files to exist; for a new target the cleaned absolute paths are compared instead.
bool sameFile(const QString& a, const QString& b)
{
    struct stat first
    {
    };
    struct stat second
    {
    };
    if (::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

BackupWriter::BackupWriter(const LiveDataFiles& files, QString key)
    : m_files(files)
    , m_key(std::move(key))
{
}

bool BackupWriter::isLiveFile(const QString& target) const
{
    for (DataFile file : { DataFile::Reminders, DataFile::Contacts, DataFile::Notes }) {
        if (sameFile(target, m_files.of(file).path())) {
            return true;
        }
    }
    return false;
}

BackupOutcome BackupWriter::backUp(DataFile file, const QString& target) const
{
    const BackupMessages& messages = BackupMessagesOf(file);
    if (isLiveFile(target)) {
        return BackupOutcome::failure(messages.backupOntoLiveFile);
    }
    LiveDataFile& live = m_files.of(file);

    // Beside the target, so the final rename stays on one file system; created 0600.
    QTemporaryFile copy(target + QStringLiteral(".part-XXXXXX"));
    if (!copy.open() || !CopyFileInto(live.path(), copy)) {
        return BackupOutcome::failure(messages.backupCopyFailed);
    }
    // Closing keeps the file and its name, so the database engine can open it by that name.
    copy.close();

    {
        // The inner scope closes the database before the file is renamed.
        DbLink check;
        if (!check.connection.open(copy.fileName(), m_key)) {
            return BackupOutcome::failure(messages.backupConnectFailed);
        }
        if (!check.recordset.attach(check.connection)) {
            return BackupOutcome::failure(messages.backupRecordsetFailed);
        }
        const auto copied = ReadVerifiedValues(check.recordset, file);
        const auto original = live.verifiedValues();
        // Two unreadable sides must not pass as equal, so each is tested for a value first. A row
        // added after the copy also fails here: 12 rows copied against 13 live.
        if (!copied || !original || *copied != *original
            || CheckOpenBackupFile(check.connection, file) != BackupFileState::Good) {
            return BackupOutcome::failure(messages.backupFailed);
        }
    }

    if (!DataFileCompactor::renameOver(copy.fileName(), target)) {
        return BackupOutcome::failure(messages.backupCopyFailed);
    }
    // The temporary name is gone after the rename, so the automatic removal has nothing left to do
    // and is switched off.
    copy.setAutoRemove(false);
    SyncFolder(QFileInfo(target).absolutePath());
    return BackupOutcome::success(messages.backupDone);
}

} // namespace tavrin
