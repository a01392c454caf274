#pragma once

#include "LoadedRows.h"
#include "RecordReservation.h"
#include "ReminderRecord.h"

#include "base/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace tavrin {

class DbConnection;

// The rows with above < id <= upTo.
struct IdRange
{
    int64_t above;
    int64_t upTo;
};

// Reads the rows of one range of ids on a connection into records, adding the snoozes it drops.
using HalfReader = std::function<bool(DbConnection& connection, IdRange ids, ReminderList& records,
                                      std::vector<DroppedSnooze>& dropped)>;

// A table this large reads faster in two halves at once: there is a second processor, and the
// rows are many enough to pay for the second connection's opening and its thread.
bool WorthReadingInTwo(const ReminderTableSize& size);

// Reads a large table in two halves at once through readHalf: the rows up to the middle id on
// the caller's connection, the others on a second connection to the same file (opened with the
// key the caller's was opened by, not derived again) on a thread of its own. The records go into
// records in id order; the snoozes dropped are added to dropped. When the second connection
// cannot open or read, the caller's reads its rows too. The caller's connection must have no
// transaction open: the other would not see its writes.
bool ReadInTwoHalves(DbConnection& connection, const ReminderTableSize& size, const HalfReader& readHalf,
                     ReminderList& records, std::vector<DroppedSnooze>& dropped);

// Every reminder, each made ready as of now, read in two halves.
bool ReadAllRemindersInTwo(DbConnection& connection, DateTime now, const ReminderTableSize& size,
                           ReminderList& records, std::vector<DroppedSnooze>& dropped);

} // namespace tavrin
