#pragma once

#include "LoadedRows.h"
#include "ReminderRecord.h"

#include <vector>

namespace tavrin {

class Clock;
class DbConnection;

// Every reminder of a file, read on the thread that opened the file while the start goes on
// with other things; the manager takes the rows in place of loading them itself.
class ReminderPreload
{
public:
    explicit ReminderPreload(const Clock& clock) : m_clock(clock) {}

    // On the opening thread, before the connection is handed over.
    void Read(DbConnection& connection);

    bool IsRead() const { return m_read; }

private:
    friend class ReminderManager;

    const Clock& m_clock;
    bool m_read = false;
    ReminderList m_records;
    std::vector<DroppedSnooze> m_dropped;
};

} // namespace tavrin
