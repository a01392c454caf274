#pragma once

#include "ReminderRecord.h"

#include "base/DateTime.h"
#include "store/DbConnection.h"

#include <QString>

#include <functional>
#include <vector>

namespace tavrin {

class DbConnection;

// A snooze that went by while the program was not running: cleared in its row once the read
// has ended, since the stream must be the only statement running while it reads.
struct DroppedSnooze
{
    int32_t id;
    DateTime storedStart;
};

// Streams the rows of sql (every reminder when empty) into take, each made ready for the cache
// as of now; the snoozes it drops are added to dropped. False when the read failed.
bool ReadLoadedRows(DbConnection& connection, const QString& sql, const DbParams& params, DateTime now,
                    const std::function<void(ReminderRecord&)>& take, std::vector<DroppedSnooze>& dropped);

} // namespace tavrin
