#pragma once

#include "store/DataFile.h"

#include <QString>

namespace tavrin {

class DbConnection;

// Whether a file can stand in for a live data file of one kind.
enum class BackupFileState {
    Good,
    CannotOpen, // not a database under the key (random bytes, an empty file, another key)
    WrongKind, // a database, but not whole or without the kind's table or yhsj and their columns
};

// Opens the file with the key and checks it; the file is not changed.
BackupFileState CheckBackupFile(const QString& path, const QString& key, DataFile file);

// The same on a file already open: the engine's quick check, then the kind's table and yhsj
// with every column the program reads or writes.
BackupFileState CheckOpenBackupFile(DbConnection& connection, DataFile file);

} // namespace tavrin
