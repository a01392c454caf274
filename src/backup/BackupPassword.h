#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

// mm of the first yhsj row of a backup file opened with the key; empty when it cannot be read.
QString BackupStoredDigest(const QString& backupPath, const QString& key);

// Whether typed is the login password the backup was made under. A backup that cannot be
// read accepts no password.
bool BackupPasswordMatches(const QString& backupPath, const QString& key, QStringView typed);

} // namespace tavrin
