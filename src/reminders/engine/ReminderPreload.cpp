#include "ReminderPreload.h"

#include "ReminderTable.h"

#include "base/Clock.h"
#include "base/LargePages.h"
#include "store/DbConnection.h"
#include "store/DbRowStream.h"

#include <algorithm>

namespace tavrin {

namespace {

// A row takes at least this many bytes of a page: its seven moments alone take 133.
constexpr int64_t MostRowsAPage = 6;

// About how many rows the table holds, from its largest id, which deletions only make larger;
// held below what the file's pages could hold, so that one odd id cannot ask for gigabytes.
qsizetype ExpectedRows(DbConnection& connection)
{
    int64_t largestId = 0;
    {
        DbRowStream rows(connection, ReminderTable::LargestIdStatement());
        if (rows.next()) {
            largestId = rows.readInt32(0);
        }
    }
    int64_t pages = 0;
    {
        DbRowStream rows(connection, QStringLiteral("pragma page_count"));
        if (rows.next()) {
            pages = rows.readInt32(0);
        }
    }
    return static_cast<qsizetype>(std::clamp<int64_t>(largestId, 0, pages * MostRowsAPage));
}

// A fresh program's records are all new memory, faulted in four kilobytes at a time: at a start
// with thousands of reminders, that cost about as much as reading the rows. Reserved in one
// block for the rows expected, the records after its first large-page boundary lie on large
// pages, a fault each; the block reaches a large page further so that its last whole large
// page ends past the rows. What lies beyond the rows is never touched.
void ReserveOnLargePages(ReminderList& records, qsizetype rows)
{
    constexpr auto RecordsALargePage = static_cast<qsizetype>(LargePageBytes / sizeof(ReminderRecord));
    if (rows < RecordsALargePage) {
        return;
    }
    records.reserve(rows + RecordsALargePage);
    AdviseLargePages(records.constData(), static_cast<size_t>(records.capacity()) * sizeof(ReminderRecord));
}

} // namespace

void ReminderPreload::Read(DbConnection& connection)
{
    m_records.clear();
    m_dropped.clear();
    ReserveOnLargePages(m_records, ExpectedRows(connection));
    m_read = ReadLoadedRows(
        connection, {}, {}, m_clock.now(), [this]() -> ReminderRecord& { return m_records.emplace_back(); },
        [](ReminderRecord&) {}, m_dropped);
    if (m_read)
        connection.releaseMemory();
}

} // namespace tavrin
