#pragma once

#include "backup/BackupOutcome.h"
#include "backup/RestoreOperation.h"

#include "store/DataFile.h"

#include <QString>
#include <QStringView>

namespace tavrin {

// What the backup panel asks of the program: the work on the live files. The panel asks its
// questions and picks the files; these do the work and answer the messages to show.
class BackupPanelLinks
{
public:
    virtual ~BackupPanelLinks() = default;

    virtual BackupOutcome BackUp(DataFile file, const QString& target) = 0;

    virtual RestoreOperation::Check CheckRestore(DataFile file, const QString& backupPath) = 0;
    virtual bool BackupPasswordMatches(const QString& backupPath, QStringView typed) = 0;
    virtual BackupOutcome Restore(DataFile file, const QString& backupPath) = 0;
    // A backup of the program's older versions: its rows are added to the live ones.
    virtual BackupOutcome ConvertOldVersion(DataFile file, const QString& backupPath) = 0;

    virtual BackupOutcome Compact(DataFile file) = 0;
};

} // namespace tavrin
