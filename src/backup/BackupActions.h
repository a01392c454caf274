#pragma once

#include "BackupOutcome.h"
#include "BackupWriter.h"
#include "CompactionOperation.h"
#include "RestoreOperation.h"

#include "store/DataFile.h"

#include <QString>

namespace tavrin {

// What the backup panel calls: one object over the three live files with the key, the
// reminder tick and the windows to reload. The panel asks its questions and picks the files;
// these do the work and answer the messages to show.
//
// A restore goes: checkRestore(); on NeedsBackupPassword the password window tries typed
// texts with backupPasswordMatches() and, when the user gives up, shows
// RestoreOperation::wrongPasswordMessage(); then restore().
class BackupActions
{
public:
    BackupActions(const LiveDataFiles& files, QString key, TickPause& tick, DataFileListener& listener,
        RestoreOperation::ProgramFlags programFlags);

    BackupOutcome backUp(DataFile file, const QString& target) const;

    RestoreOperation::Check checkRestore(DataFile file, const QString& backupPath) const;
    bool backupPasswordMatches(const QString& backupPath, QStringView typed) const;
    BackupOutcome restore(DataFile file, const QString& backupPath) const;

    BackupOutcome compact(DataFile file) const;

private:
    QString m_key;
    BackupWriter m_writer;
    RestoreOperation m_restore;
    CompactionOperation m_compaction;
};

} // namespace tavrin
