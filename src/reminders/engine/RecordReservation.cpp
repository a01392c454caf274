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

int64_t SingleNumber(DbConnection& connection, const QString& sql)
{
    DbRowStream rows(connection, sql);
    return rows.next() ? rows.readInt32(0) : 0;
}

} // namespace

qsizetype ExpectedReminderRows(DbConnection& connection)
{
    const int64_t largestId = SingleNumber(connection, ReminderTable::LargestIdStatement());
    const int64_t pages = SingleNumber(connection, QStringLiteral("pragma page_count"));
    return static_cast<qsizetype>(std::clamp<int64_t>(largestId, 0, pages * MostRowsAPage));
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
