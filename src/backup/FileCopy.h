#pragma once

#include <QString>

class QFile;

namespace tavrin {

// Copies the bytes of the file at from into to (open for writing, at its start) and flushes
// them to the disk, so that a later rename never exposes a file whose content is not there.
bool CopyFileInto(const QString& from, QFile& to);

// Flushes a folder's entries (a rename in it) to the disk.
bool SyncFolder(const QString& folder);

} // namespace tavrin
