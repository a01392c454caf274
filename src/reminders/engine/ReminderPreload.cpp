#include "ReminderPreload.h"

#include "RecordReservation.h"

#include "base/Clock.h"
#include "store/DbConnection.h"

namespace tavrin {

void ReminderPreload::Read(DbConnection& connection)
{
    m_records.clear();
    m_dropped.clear();
    // A fresh program's records are all new memory. Read on this one connection: a second
    // thread's records and strings would be fresh memory of its own (about 850 more page
    // faults at 10,000 reminders), which costs the start more than the halves save.
    ReserveRecordsOnLargePages(m_records, MeasureReminderTable(connection).expectedRows);
    m_read = ReadLoadedRowsInto(connection, {}, {}, m_clock.now(), m_records, m_dropped);
    if (m_read)
        connection.releaseMemory();
}

} // namespace tavrin
