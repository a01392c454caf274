#pragma once

#include "ReminderTimerPause.h"

#include "backup/BackupActions.h"
#include "backup/DataFileListener.h"
#include "backup/LiveDataFiles.h"
#include "backup/ReminderLiveFile.h"
#include "backup/SideLiveFile.h"
#include "backup/windows/BackupPanelLinks.h"

#include <array>
#include <functional>

namespace tavrin {

class ProgramState;
class ProgramWindows;
class SecondTicker;
struct DbLink;

// The backup panel's links to the program: the three live files with the key, the reminder
// timer held while a file is closed, and the windows told when a file was replaced.
class ProgramBackupLinks final : public BackupPanelLinks, private DataFileListener
{
public:
    struct LiveFiles
    {
        ReminderManager& reminders;
        DbLink& contacts;
        DbLink& notes;
        // The three files' paths, in the order reminders, contacts, notes.
        std::array<QString, 3> paths;
    };
    // Adds an older version's backup to a live file.
    using OldVersionConverter = std::function<BackupOutcome(DataFile file, const QString& backupPath)>;

    ProgramBackupLinks(LiveFiles files, const QString& key, SecondTicker& reminderTimer, ProgramWindows& windows,
                       const ProgramState& state);

    // What shows a file's rows and loads them again after a restore or compaction.
    void SetReloader(DataFile file, std::function<void()> reload);
    void SetOldVersionConverter(OldVersionConverter converter) { m_oldVersion = std::move(converter); }

    BackupOutcome BackUp(DataFile file, const QString& target) override;
    RestoreOperation::Check CheckRestore(DataFile file, const QString& backupPath) override;
    bool BackupPasswordMatches(const QString& backupPath, QStringView typed) override;
    BackupOutcome Restore(DataFile file, const QString& backupPath) override;
    BackupOutcome ConvertOldVersion(DataFile file, const QString& backupPath) override;
    BackupOutcome Compact(DataFile file) override;

    const ReminderTimerPause& TimerPause() const { return m_timerPause; }

private:
    void dataFileReloaded(DataFile file) override;
    void firedRemindersInvalid() override;

    ProgramWindows& m_windows;
    ReminderLiveFile m_reminders;
    SideLiveFile m_contacts;
    SideLiveFile m_notes;
    LiveDataFiles m_files;
    ReminderTimerPause m_timerPause;
    BackupActions m_actions;
    std::array<std::function<void()>, 3> m_reloaders;
    OldVersionConverter m_oldVersion;
};

} // namespace tavrin
