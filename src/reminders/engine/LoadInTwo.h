#pragma once

#include "LoadedRows.h"
#include "RecordReservation.h"
#include "ReminderRecord.h"

#include "base/DateTime.h"

#include <QString>

#include <vector>

namespace tavrin {

class DbConnection;

// Reads every reminder of a large table in two halves at once: the rows up to the middle id
// on the caller's connection, the others on a connection of their own to the same file, opened
// on a thread of its own (its key is derived beside the first half's reading). The records,
// each made ready as of now, go into records in id order; the snoozes dropped are added to
// dropped. When the second connection cannot open or read, the caller's reads its rows too.
// The caller's connection must have no transaction open: the other would not see its writes.
bool ReadAllRemindersInTwo(DbConnection& connection, const QString& path, const QString& key, DateTime now,
                           const ReminderTableSize& size, ReminderList& records,
                           std::vector<DroppedSnooze>& dropped);

} // namespace tavrin
