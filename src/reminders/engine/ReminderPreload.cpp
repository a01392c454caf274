#include "ReminderPreload.h"

#include "RecordReservation.h"

#include "base/Clock.h"
#include "store/DbConnection.h"

namespace tavrin {

void ReminderPreload::Read(DbConnection& connection)
{
    m_records.clear();
    m_dropped.clear();
    // A fresh program's records are all new memory.
    ReserveRecordsOnLargePages(m_records, MeasureReminderTable(connection).expectedRows);
    m_read = ReadLoadedRowsInto(connection, {}, {}, m_clock.now(), m_records, m_dropped);
    if (m_read)
        connection.releaseMemory();
}

} // namespace tavrin
