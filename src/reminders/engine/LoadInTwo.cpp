#include "LoadInTwo.h"

#include "ReminderTable.h"

#include "store/DbConnection.h"

#include <algorithm>
#include <future>
#include <limits>
#include <thread>

namespace tavrin {

namespace {

struct Half
{
    bool read = false;
    ReminderList records;
    std::vector<DroppedSnooze> dropped;
};

// The rows with above < id <= upTo.
bool ReadRange(DbConnection& connection, int64_t above, int64_t upTo, DateTime now, ReminderList& records,
               std::vector<DroppedSnooze>& dropped)
{
    return ReadLoadedRowsInto(connection, ReminderTable::LoadRangeStatement(), {above, upTo}, now, records, dropped);
}

} // namespace

bool WorthReadingInTwo(const ReminderTableSize& size)
{
    // The second connection's opening (no key derivation, its schema read) and thread take
    // about 2 ms; 5,000 rows read in about 10.
    constexpr qsizetype TwoHalvesRows = 5000;
    return size.expectedRows >= TwoHalvesRows && std::thread::hardware_concurrency() > 1;
}

bool ReadAllRemindersInTwo(DbConnection& connection, DateTime now, const ReminderTableSize& size,
                           ReminderList& records, std::vector<DroppedSnooze>& dropped)
{
    const int64_t middle = size.smallestId + (size.largestId - size.smallestId) / 2;
    constexpr int64_t Below = std::numeric_limits<int64_t>::min();
    // Rows added above the largest id since it was measured are read too.
    constexpr int64_t Above = std::numeric_limits<int64_t>::max();
    std::future<Half> upper = std::async(std::launch::async, [&] {
        Half half;
        DbConnection own;
        if (own.openBeside(connection)) {
            // Room for every id of the half: a block of records on large pages that has to grow
            // costs more than the reading (60,000 rows into room for 55,000 took twice as long).
            const qsizetype rows = std::min<qsizetype>(size.expectedRows, size.largestId - middle);
            ReserveRecordsOnLargePages(half.records, rows);
            half.read = ReadRange(own, middle, Above, now, half.records, half.dropped);
        }
        return half;
    });
    ReserveRecordsOnLargePages(records, size.expectedRows);
    const bool lowerRead = ReadRange(connection, Below, middle, now, records, dropped);
    Half upperHalf = upper.get();
    if (!lowerRead) {
        return false;
    }
    if (!upperHalf.read) {
        return ReadRange(connection, middle, Above, now, records, dropped);
    }
    records.append(std::move(upperHalf.records));
    dropped.insert(dropped.end(), upperHalf.dropped.begin(), upperHalf.dropped.end());
    return true;
}

} // namespace tavrin
