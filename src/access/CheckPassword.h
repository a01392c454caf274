#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

class DbRecordset;

// True when the typed text's digest equals the stored digest byte for byte. An empty
// stored digest (an unreadable database) matches nothing.
bool CheckPassword(QStringView typed, const QString& storedDigest);

// Checks against mm of the first yhsj row read through the reminder file's recordset.
bool CheckPassword(DbRecordset& reminderRecordset, QStringView typed);

} // namespace tavrin
