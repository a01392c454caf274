#pragma once

#include "LoadedRecord.h"
#include "ReminderRecord.h"
#include "ReminderTable.h"
#include "ReminderTableColumns.h"

#include "base/DateTime.h"
#include "store/DbConnection.h"
#include "store/DbRowStream.h"
#include "store/PageCacheScope.h"
#include "store/TableColumn.h"

#include <QString>

#include <vector>

namespace tavrin {

// A snooze that went by while the program was not running: cleared in its row once the read
// has ended, since the stream must be the only statement running while it reads.
struct DroppedSnooze
{
    int32_t id;
    DateTime storedStart;
};

// Streams the rows of sql (every reminder when empty): each row is read into the fresh record
// place() gives, made ready for the cache as of now and handed to take; the snoozes it drops
// are added to dropped. False when the read failed.
template <typename Place, typename Take>
bool ReadLoadedRows(DbConnection& connection, const QString& sql, const DbParams& params, DateTime now,
                    Place&& place, Take&& take, std::vector<DroppedSnooze>& dropped)
{
    // A read of the whole table goes through each page once: a small page cache serves it as
    // well as the usual one, without first making (and touching) megabytes of pages.
    const PageCacheScope smallCache(connection, PageCacheScope::ScanKiB);
    DbRowStream rows(connection, sql.isEmpty() ? ReminderTable::LoadStatement() : sql, params);
    const TableStreamReader reader(rows, ReminderTable::Columns, ColumnRead::Load);
    while (rows.next()) {
        ReminderRecord& record = place();
        reader.read(record);
        const DateTime storedStart = record.ksdate;
        if (PrepareLoadedRecord(record, record.cfjs, now) == LoadedSnooze::Dropped) {
            dropped.push_back({record.id, storedStart});
        }
        take(record);
    }
    return !rows.failed();
}

// The same, each row a record appended to records.
inline bool ReadLoadedRowsInto(DbConnection& connection, const QString& sql, const DbParams& params, DateTime now,
                               ReminderList& records, std::vector<DroppedSnooze>& dropped)
{
    return ReadLoadedRows(
        connection, sql, params, now, [&records]() -> ReminderRecord& { return records.emplace_back(); },
        [](ReminderRecord&) {}, dropped);
}

} // namespace tavrin
