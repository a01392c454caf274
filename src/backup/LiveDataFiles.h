#pragma once

#include "LiveDataFile.h"

namespace tavrin {

// The program's three live data files.
struct LiveDataFiles
{
    LiveDataFile& reminders;
    LiveDataFile& contacts;
    LiveDataFile& notes;

    LiveDataFile& of(DataFile file) const;
    // The digest the program checks passwords against: the file's own, or, when that cannot
    // be read, the first other file's in the order reminders, contacts, notes. Empty when no
    // file can be read.
    QString currentDigest(DataFile file) const;
};

} // namespace tavrin
