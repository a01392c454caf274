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
    constexpr auto RecordsALargePage = static_cast<qsizetype>(LargePageBytes / sizeof(ReminderRecord));
    if (rows < RecordsALargePage) {
        return;
    }
    records.reserve(rows + RecordsALargePage);
    AdviseLargePages(records.constData(), static_cast<size_t>(records.capacity()) * sizeof(ReminderRecord));
}

} // namespace tavrin
