/*
 * Reads the digest stored inside a backup and compares it with the digest of a typed password,
 * opening the file anew for each try.
 */
#include "BackupPassword.h"

#include "access/PasswordDigest.h"
#include "store/DbLink.h"
#include "store/UserTable.h"

namespace tavrin {

QString BackupStoredDigest(const QString& backupPath, const QString& key)
{
    DbLink link;
    if (!link.connection.open(backupPath, key) || !link.recordset.attach(link.connection)) {
        return {};
    }
    return UserTable::ReadStoredDigest(link.recordset);
}

bool BackupPasswordMatches(const QString& backupPath, const QString& key, QStringView typed)
{
    const QString stored = BackupStoredDigest(backupPath, key);
    // Empty stands for an unreadable digest, so it is refused before any comparison.
    return !stored.isEmpty() && stored.toUtf8() == PasswordDigest(typed).toUtf8();
}

} // namespace tavrin
