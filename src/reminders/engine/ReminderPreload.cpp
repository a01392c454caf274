#include "ReminderPreload.h"

#include "RecordReservation.h"

#include "base/Clock.h"
#include "base/PrefaultedHeap.h"
#include "store/DbConnection.h"

namespace tavrin {

namespace {

// About what a loaded record's texts and the reading take of the heap (a title and the head of
// the content, mostly).
constexpr size_t TextBytesARecord = 160;

} // namespace

void ReminderPreload::Read(DbConnection& connection)
{
    m_records.clear();
    m_dropped.clear();
    // A fresh program's records are all new memory. Read on this one connection: a second
    // thread's records and strings would be fresh memory of its own (about 850 more page
    // faults at 10,000 reminders), which costs the start more than the halves save.
    const qsizetype rows = MeasureReminderTable(connection).expectedRows;
    ReserveRecordsOnLargePages(m_records, rows);
    // Their texts are small blocks of new memory as well.
    const PrefaultedHeap texts(static_cast<size_t>(rows) * TextBytesARecord);
    m_read = ReadLoadedRowsInto(connection, {}, {}, m_clock.now(), m_records, m_dropped);
    if (m_read)
        connection.releaseMemory();
}

} // namespace tavrin
