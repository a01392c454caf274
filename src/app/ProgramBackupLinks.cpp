/*
 * Connects the backup panel with the live data files. Panel requests go to m_actions, which is
 * handed this object as its listener, so news of a replaced file comes back here and goes on to
 * the lists and the pop-up queue. Old-version backups bypass m_actions and go to a converter set
 * separately. Reloaders and converter may be set late or not at all, as each is tested before use.
 */
#include "ProgramBackupLinks.h"

#include "ProgramWindows.h"

#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "state/ProgramState.h"

namespace tavrin {

// Members initialise in declaration order, so the live files and the timer pause must stay
// declared ahead of m_actions, which takes them. The permissions are fetched through state at each
// call, so state must outlive this object.
ProgramBackupLinks::ProgramBackupLinks(LiveFiles files, const QString& key, SecondTicker& reminderTimer,
                                       ProgramWindows& windows, const ProgramState& state)
    : m_windows(windows)
    , m_reminders(files.reminders, files.paths[0], key)
    , m_contacts(DataFile::Contacts, files.contacts, files.paths[1], key)
    , m_notes(DataFile::Notes, files.notes, files.paths[2], key)
    , m_files{m_reminders, m_contacts, m_notes}
    , m_timerPause(reminderTimer)
    , m_actions(m_files, key, m_timerPause, *this, [&state] { return state.Permissions(); })
{
}

void ProgramBackupLinks::SetReloader(DataFile file, std::function<void()> reload)
{
    // The enum value is the array index, so it must stay below 3.
    m_reloaders[static_cast<size_t>(file)] = std::move(reload);
}

BackupOutcome ProgramBackupLinks::BackUp(DataFile file, const QString& target)
{
    return m_actions.backUp(file, target);
}

RestoreOperation::Check ProgramBackupLinks::CheckRestore(DataFile file, const QString& backupPath)
{
    return m_actions.checkRestore(file, backupPath);
}

bool ProgramBackupLinks::BackupPasswordMatches(const QString& backupPath, QStringView typed)
{
    return m_actions.backupPasswordMatches(backupPath, typed);
}

BackupOutcome ProgramBackupLinks::Restore(DataFile file, const QString& backupPath)
{
    return m_actions.restore(file, backupPath);
}

BackupOutcome ProgramBackupLinks::ConvertOldVersion(DataFile file, const QString& backupPath)
{
    if (m_oldVersion)
        return m_oldVersion(file, backupPath);
    // Without a converter an old file cannot be read, which is what the user is told.
    switch (file) {
    case DataFile::Contacts:
        return BackupOutcome::failure(QStringLiteral("连接旧版通讯录数据库失败！"));
    case DataFile::Notes:
        return BackupOutcome::failure(QStringLiteral("连接旧版记事本数据库失败！"));
    case DataFile::Reminders:
        // Reminders share the final return, which also catches a value outside the enum.
        break;
    }
    return BackupOutcome::failure(QStringLiteral("连接旧版提醒数据库失败！"));
}

BackupOutcome ProgramBackupLinks::Compact(DataFile file)
{
    return m_actions.compact(file);
}

void ProgramBackupLinks::dataFileReloaded(DataFile file)
{
    if (const std::function<void()>& reload = m_reloaders[static_cast<size_t>(file)])
        reload();
}

void ProgramBackupLinks::firedRemindersInvalid()
{
    m_windows.Popup().popupQueue().clear();
}

} // namespace tavrin
