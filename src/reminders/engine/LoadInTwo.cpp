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

} // namespace

bool WorthReadingInTwo(const ReminderTableSize& size)
{
    // The second connection's opening (no key derivation, its schema read) and thread take
    // about 2 ms; 5,000 rows read in about 10.
    constexpr qsizetype TwoHalvesRows = 5000;
    return size.expectedRows >= TwoHalvesRows && std::thread::hardware_concurrency() > 1;
}

bool ReadInTwoHalves(DbConnection& connection, const ReminderTableSize& size, const HalfReader& readHalf,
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
            half.read = readHalf(own, {middle, Above}, half.records, half.dropped);
        }
        return half;
    });
    const bool lowerRead = readHalf(connection, {Below, middle}, records, dropped);
    Half upperHalf = upper.get();
    if (!lowerRead) {
        return false;
    }
    if (!upperHalf.read) {
        return readHalf(connection, {middle, Above}, records, dropped);
    }
    records.append(std::move(upperHalf.records));
    dropped.insert(dropped.end(), upperHalf.dropped.begin(), upperHalf.dropped.end());
    return true;
}

bool ReadAllRemindersInTwo(DbConnection& connection, DateTime now, const ReminderTableSize& size,
                           ReminderList& records, std::vector<DroppedSnooze>& dropped)
{
    const auto readHalf = [&](DbConnection& halfConnection, IdRange ids, ReminderList& into,
                              std::vector<DroppedSnooze>& halfDropped) {
        // Room for every id of the half (the lower half's list takes the upper one's rows too):
        // a block of records on large pages that has to grow costs more than the reading
        // (60,000 rows into room for 55,000 took twice as long).
        const bool lower = ids.above < size.smallestId;
        ReserveRecordsOnLargePages(into, lower ? size.expectedRows
                                               : std::min<qsizetype>(size.expectedRows, size.largestId - ids.above));
        return ReadLoadedRowsInto(halfConnection, ReminderTable::LoadRangeStatement(), {ids.above, ids.upTo}, now,
                                  into, halfDropped);
    };
    return ReadInTwoHalves(connection, size, readHalf, records, dropped);
}

} // namespace tavrin
