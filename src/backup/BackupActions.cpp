/*
 * Forwards each request to the helper for writing, restoring or compacting, all built over the
 * same live files and key. No progress is kept here between calls, so the order of check, password
 * and restore is the caller's to keep.
 */
#include "BackupActions.h"

#include "BackupPassword.h"

namespace tavrin {

// m_key is declared first and so filled first; the helpers copy it because key has already been
// moved from.
BackupActions::BackupActions(const LiveDataFiles& files, QString key, TickPause& tick, DataFileListener& listener,
    RestoreOperation::ProgramFlags programFlags)
    : m_key(std::move(key))
    , m_writer(files, m_key)
    , m_restore(files, m_key, tick, listener, std::move(programFlags))
    , m_compaction(files, m_key, tick, listener)
{
}

BackupOutcome BackupActions::backUp(DataFile file, const QString& target) const
{
    return m_writer.backUp(file, target);
}

RestoreOperation::Check BackupActions::checkRestore(DataFile file, const QString& backupPath) const
{
    return m_restore.check(file, backupPath);
}

bool BackupActions::backupPasswordMatches(const QString& backupPath, QStringView typed) const
{
    return BackupPasswordMatches(backupPath, m_key, typed);
}

BackupOutcome BackupActions::restore(DataFile file, const QString& backupPath) const
{
    return m_restore.run(file, backupPath);
}

BackupOutcome BackupActions::compact(DataFile file) const
{
    return m_compaction.run(file);
}

} // namespace tavrin
