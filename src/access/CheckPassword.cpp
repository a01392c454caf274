/*
 * Compares passwords as digests: the typed text is hashed, then both digest texts are compared as
 * GB18030 bytes.
 */
#include "CheckPassword.h"

#include "PasswordDigest.h"
#include "base/ByteText.h"
#include "store/UserTable.h"

namespace tavrin {

bool CheckPassword(QStringView typed, const QString& storedDigest)
{
    return ToGb18030(PasswordDigest(typed)) == ToGb18030(storedDigest);
}

bool CheckPassword(DbRecordset& reminderRecordset, QStringView typed)
{
    return CheckPassword(typed, UserTable::ReadStoredDigest(reminderRecordset));
}

} // namespace tavrin
