/*
 * Maps a file kind to its live file and finds a usable password digest among the three.
 */
#include "LiveDataFiles.h"

namespace tavrin {

LiveDataFile& LiveDataFiles::of(DataFile file) const
{
    switch (file) {
    case DataFile::Contacts:
        return contacts;
    case DataFile::Notes:
        return notes;
    case DataFile::Reminders:
        break;
    }
    return reminders;
}

QString LiveDataFiles::currentDigest(DataFile file) const
{
    QString digest = of(file).storedDigest();
    // Stops at the first digest found; the requested file is asked again when its turn comes.
    for (LiveDataFile* other : { &reminders, &contacts, &notes }) {
        if (!digest.isEmpty()) {
            break;
        }
        digest = other->storedDigest();
    }
    return digest;
}

} // namespace tavrin
