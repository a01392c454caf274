#pragma once

#include "store/DataFile.h"

namespace tavrin {

// The windows that show a data file's rows, told when the file was replaced or rewritten.
// The window side implements it.
class DataFileListener
{
public:
    virtual ~DataFileListener() = default;

    // The file was restored or compacted and is open again: its panel (for reminders also
    // today's window) loads its rows afresh.
    virtual void dataFileReloaded(DataFile file) = 0;
    // The reminder file was replaced by a backup: the reminders already fired carry ids of
    // the old file, so the pop-up lets go of its queue.
    virtual void firedRemindersInvalid() = 0;
};

} // namespace tavrin
