#pragma once

#include "BackupOutcome.h"

#include "store/DataFile.h"
#include "store/DataFileCompactor.h"

#include <QString>

namespace tavrin {

class DataFileListener;
class TickPause;
struct LiveDataFiles;

// Compacts one live data file: closes it, rewrites it through the compactor (an export that
// replaces the file in one rename, so the file always holds all its rows), opens it again
// and has its windows reload. The reminder tick is paused while the reminder file is closed.
class CompactionOperation
{
public:
    CompactionOperation(const LiveDataFiles& files, QString key, TickPause& tick, DataFileListener& listener);
    void setCompactor(DataFileCompactor compactor) { m_compactor = std::move(compactor); }

    BackupOutcome run(DataFile file) const;

private:
    const LiveDataFiles& m_files;
    QString m_key;
    TickPause& m_tick;
    DataFileListener& m_listener;
    DataFileCompactor m_compactor;
};

} // namespace tavrin
