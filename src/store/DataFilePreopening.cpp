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
    m_reminders.thread = StartOpening(DataFilePath(home, DataFile::Reminders), key, std::move(reminderFileOpened));
    m_notes.thread = StartOpening(DataFilePath(home, DataFile::Notes), key, {});
    m_contacts.thread = StartOpening(DataFilePath(home, DataFile::Contacts), key, {});
}

DataFilePreopening::~DataFilePreopening()
{
    for (Opening* opening : {&m_reminders, &m_notes, &m_contacts}) {
        if (opening->thread.valid())
            opening->thread.wait();
    }
}

DataFilePreopening::Opening& DataFilePreopening::of(DataFile file)
{
    switch (file) {
    case DataFile::Reminders:
        return m_reminders;
    case DataFile::Contacts:
        return m_contacts;
    case DataFile::Notes:
        break;
    }
    return m_notes;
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
