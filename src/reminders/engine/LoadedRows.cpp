/*
 * Streams the rows of a query through one reused record, makes each ready for the load moment and
 * hands it to the caller, collecting the snoozes that were dropped.
 */
#include "LoadedRows.h"

#include "LoadedRecord.h"
#include "ReminderTable.h"
#include "ReminderTableColumns.h"

#include "store/DbRowStream.h"
#include "store/TableColumn.h"

namespace tavrin {

bool ReadLoadedRows(DbConnection& connection, const QString& sql, const DbParams& params, DateTime now,
                    const std::function<void(ReminderRecord&)>& take, std::vector<DroppedSnooze>& dropped)
{
    DbRowStream rows(connection, sql.isEmpty() ? ReminderTable::LoadStatement() : sql, params);
    const TableStreamReader reader(rows, ReminderTable::Columns, ColumnRead::Load);
    ReminderRecord record;
    while (rows.next()) {
        record = ReminderRecord();
        reader.read(record);
        // Taken before the record is prepared, which moves ksdate to now for a cycle counted from
        // the load; the row must get its own start back.
        const DateTime storedStart = record.ksdate;
        if (PrepareLoadedRecord(record, record.cfjs, now) == LoadedSnooze::Dropped) {
            dropped.push_back({record.id, storedStart});
        }
        take(record);
    }
    return !rows.failed();
}

} // namespace tavrin
