/*
 * Runs a compaction as a fixed sequence of close, compact, reopen and notify, gathering the
 * messages along the way.
 */
#include "CompactionOperation.h"

#include "BackupMessages.h"
#include "DataFileListener.h"
#include "LiveDataFiles.h"
#include "TickPause.h"

namespace tavrin {

CompactionOperation::CompactionOperation(
    const LiveDataFiles& files, QString key, TickPause& tick, DataFileListener& listener)
    : m_files(files)
    , m_key(std::move(key))
    , m_tick(tick)
    , m_listener(listener)
{
}

BackupOutcome CompactionOperation::run(DataFile file) const
{
    const BackupMessages& messages = BackupMessagesOf(file);
    // A null pointer means no pause for the other files. The guard lives until the return, so the
    // tick stays paused through reopening and reloading.
    const TickPauseGuard paused(file == DataFile::Reminders ? &m_tick : nullptr);
    LiveDataFile& live = m_files.of(file);

    live.close();
    const bool compacted = m_compactor.compact(live.path(), m_key, true) == CompactResult::Done;
    BackupOutcome outcome{ compacted, { compacted ? messages.compactDone : messages.compactFailed } };
    // Reopening is tried even after a failed compaction. If only reopening fails, the user sees
    // compactDone followed by reopenFailed, and the outcome counts as failed.
    if (!live.reopen()) {
        outcome.succeeded = false;
        outcome.messages << messages.reopenFailed;
    }
    m_listener.dataFileReloaded(file);
    return outcome;
}

} // namespace tavrin
