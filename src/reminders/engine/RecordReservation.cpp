#include "RecordReservation.h"

#include "ReminderTable.h"

#include "base/LargePages.h"
#include "store/DbConnection.h"
#include "store/DbRowStream.h"

#include <algorithm>

namespace tavrin {

namespace {

// A row takes at least this many bytes of a page: its seven moments alone take 133.
constexpr int64_t MostRowsAPage = 6;

// What the list's header and the allocator's bookkeeping add to a block of records, with room
// to spare; less than a small page.
constexpr qsizetype HeaderRoomBytes = 64;

} // namespace

ReminderTableSize MeasureReminderTable(DbConnection& connection)
{
    ReminderTableSize size;
    {
        DbRowStream ids(connection, ReminderTable::IdSpanStatement());
        if (ids.next()) {
            size.smallestId = ids.readInt32(0);
            size.largestId = ids.readInt32(1);
        }
    }
    int64_t pages = 0;
    {
        DbRowStream count(connection, QStringLiteral("pragma page_count"));
        if (count.next()) {
            pages = count.readInt32(0);
        }
    }
    size.expectedRows = static_cast<qsizetype>(std::clamp<int64_t>(size.largestId, 0, pages * MostRowsAPage));
    return size;
}

void ReserveRecordsOnLargePages(ReminderList& records, qsizetype rows)
{
    constexpr auto RecordBytes = static_cast<qsizetype>(sizeof(ReminderRecord));
    constexpr auto LargePage = static_cast<qsizetype>(LargePageBytes);
    if (rows < LargePage / RecordBytes) {
        return;
    }
    const qsizetype largePages = (rows * RecordBytes + HeaderRoomBytes + LargePage - 1) / LargePage;
    records.reserve((largePages * LargePage - HeaderRoomBytes) / RecordBytes);
    AdviseLargePages(records.constData(), static_cast<size_t>(records.capacity()) * sizeof(ReminderRecord));
}

} // namespace tavrin
