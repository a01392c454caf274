#pragma once

#include "DataFile.h"
#include "DbConnection.h"

#include <QString>

#include <array>
#include <functional>
#include <future>
#include <optional>

namespace tavrin {

class ProgramHome;

// The data files that exist, each opened on a thread of its own as soon as the key is known,
// so that their key derivations run while the start goes on. The reminder file's thread can
// go on to read what the start needs from it. A missing file is left to the step that
// creates it; the opening steps take the connections in their own order.
class DataFilePreopening
{
public:
    // Runs on the reminder file's thread once that file has opened.
    using ReminderFileOpened = std::function<void(DbConnection& connection)>;

    DataFilePreopening(const ProgramHome& home, const QString& key, ReminderFileOpened reminderFileOpened = {});
    // Waits for the threads still running.
    ~DataFilePreopening();
    DataFilePreopening(const DataFilePreopening&) = delete;
    DataFilePreopening& operator=(const DataFilePreopening&) = delete;

    // The file's connection as its thread left it (open or not), waiting for it when needed;
    // null when the file was not there or the connection was taken already.
    DbConnection* take(DataFile file);

private:
    struct Opening
    {
        std::future<DbConnection> thread;
        std::optional<DbConnection> connection;
    };

    Opening& of(DataFile file) { return m_openings[static_cast<size_t>(file)]; }

    std::array<Opening, 3> m_openings; // by DataFile
};

} // namespace tavrin
