#pragma once

#include "BackupOutcome.h"

#include "store/DataFile.h"

#include <QString>

namespace tavrin {

struct LiveDataFiles;

// Writes a backup of one live data file: a byte copy made beside the target, checked by
// opening it with the key and comparing the row count, the newest id and its value with the
// live file, and only then renamed onto the target. A copy that does not check out is
// removed, so no unverified backup is ever left under the chosen name. Backups are readable
// by the user alone.
class BackupWriter
{
public:
    BackupWriter(const LiveDataFiles& files, QString key);

    BackupOutcome backUp(DataFile file, const QString& target) const;

    // True when target names one of the live data files (also through another path to it).
    bool isLiveFile(const QString& target) const;

private:
    const LiveDataFiles& m_files;
    QString m_key;
};

} // namespace tavrin
