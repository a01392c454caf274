#pragma once

#include "BackupOutcome.h"

#include "store/DataFile.h"
#include "store/DataFileCompactor.h"
#include "store/UserTable.h"

#include <QString>

#include <functional>
#include <optional>

class QFile;

namespace tavrin {

class DataFileListener;
class TickPause;
struct LiveDataFiles;

// Replaces a live data file by a backup of it. The live file is never without a whole copy
// of its data: the backup is copied to a scratch file beside it, flushed, opened with the key
// and checked, given the program's current password digest and permission flags, and only
// then renamed over the live file in one step. On any failure before that rename the live
// file is left as it was and stays (or is opened again) in use.
class RestoreOperation
{
public:
    // The flags the program holds in memory, for when no other file's admin row can be read.
    using ProgramFlags = std::function<PermissionFlags()>;

    RestoreOperation(const LiveDataFiles& files, QString key, TickPause& tick, DataFileListener& listener,
        ProgramFlags programFlags);
    // The rename that puts the checked copy in place (tests make it fail).
    void setReplaceFile(DataFileCompactor::ReplaceFile replaceFile) { m_replaceFile = std::move(replaceFile); }

    enum class Readiness {
        Ready,
        // The backup carries another login password: ask for it (BackupPasswordMatches)
        // before run(); a refusal ends with wrongPasswordMessage().
        NeedsBackupPassword,
        Refused, // message says why; nothing was changed
    };
    struct Check
    {
        Readiness readiness;
        QString message;
    };

    // Whether the file can be restored as the kind, before anything changes.
    Check check(DataFile file, const QString& backupPath) const;
    static QString wrongPasswordMessage(DataFile file);

    // The restore itself, after check() and the password. The reminder tick is paused for
    // the whole of a reminder restore and runs again on every path out.
    BackupOutcome run(DataFile file, const QString& backupPath) const;

private:
    // Copies the backup into copy (open, beside the live file), checks it and gives it the
    // current digest and flags; the failure message, or nothing.
    std::optional<QString> prepareCopy(DataFile file, const QString& backupPath, QFile& copy) const;
    PermissionFlags currentFlags(DataFile file) const;

    const LiveDataFiles& m_files;
    QString m_key;
    TickPause& m_tick;
    DataFileListener& m_listener;
    ProgramFlags m_programFlags;
    DataFileCompactor::ReplaceFile m_replaceFile;
};

} // namespace tavrin
