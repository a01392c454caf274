#include "DataFilePreopening.h"

#include "settings/ProgramHome.h"

#include <QFileInfo>

namespace tavrin {

namespace {

std::future<DbConnection> StartOpening(const QString& path, const QString& key,
                                       DataFilePreopening::ReminderFileOpened opened)
{
    if (!QFileInfo::exists(path))
        return {};
    return std::async(std::launch::async, [path, key, opened = std::move(opened)] {
        DbConnection connection;
        if (connection.open(path, key) && opened)
            opened(connection);
        return connection;
    });
}

} // namespace

DataFilePreopening::DataFilePreopening(const ProgramHome& home, const QString& key,
                                       ReminderFileOpened reminderFileOpened)
{
    // The reminder file first: the start waits for it before the others.
    for (const DataFile file : {DataFile::Reminders, DataFile::Notes, DataFile::Contacts}) {
        of(file).thread = StartOpening(DataFilePath(home, file), key,
                                       file == DataFile::Reminders ? std::move(reminderFileOpened) : nullptr);
    }
}

DataFilePreopening::~DataFilePreopening()
{
    for (Opening& opening : m_openings) {
        if (opening.thread.valid())
            opening.thread.wait();
    }
}

DbConnection* DataFilePreopening::take(DataFile file)
{
    Opening& opening = of(file);
    if (!opening.thread.valid())
        return nullptr;
    opening.connection = opening.thread.get();
    return &*opening.connection;
}

} // namespace tavrin
