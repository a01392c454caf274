#include "ReminderPreload.h"

#include "LoadInTwo.h"
#include "RecordReservation.h"

#include "base/Clock.h"
#include "store/DbConnection.h"

namespace tavrin {

void ReminderPreload::Read(DbConnection& connection)
{
    m_records.clear();
    m_dropped.clear();
    const DateTime now = m_clock.now();
    const ReminderTableSize size = MeasureReminderTable(connection);
    if (WorthReadingInTwo(size)) {
        m_read = ReadAllRemindersInTwo(connection, now, size, m_records, m_dropped);
    } else {
        // A fresh program's records are all new memory.
        ReserveRecordsOnLargePages(m_records, size.expectedRows);
        m_read = ReadLoadedRowsInto(connection, {}, {}, now, m_records, m_dropped);
    }
    if (m_read)
        connection.releaseMemory();
}

} // namespace tavrin
