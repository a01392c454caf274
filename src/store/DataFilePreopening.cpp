#include "DataFilePreopening.h"

#include "settings/ProgramHome.h"

#include <QFileInfo>

#include <vector>

namespace tavrin {

namespace {

struct FileToOpen
{
    QString path;
    bool isReminderFile = false;
    std::promise<DbConnection> connection;
};

} // namespace

DataFilePreopening::DataFilePreopening(const ProgramHome& home, const QString& key,
                                       ReminderFileOpened reminderFileOpened)
{
    std::vector<FileToOpen> files;
    for (const DataFile file : {DataFile::Reminders, DataFile::Notes, DataFile::Contacts}) {
        const QString path = DataFilePath(home, file);
        if (!QFileInfo::exists(path))
            continue;
        FileToOpen& toOpen = files.emplace_back();
        toOpen.path = path;
        toOpen.isReminderFile = file == DataFile::Reminders;
        of(file).opened = toOpen.connection.get_future();
    }
    if (files.empty())
        return;
    m_thread = std::async(std::launch::async,
                          [files = std::move(files), key, reminderFileOpened = std::move(reminderFileOpened)]() mutable {
                              for (FileToOpen& file : files) {
                                  DbConnection connection;
                                  if (connection.open(file.path, key) && file.isReminderFile && reminderFileOpened)
                                      reminderFileOpened(connection);
                                  file.connection.set_value(std::move(connection));
                              }
                          });
}

DataFilePreopening::~DataFilePreopening()
{
    if (m_thread.valid())
        m_thread.wait();
}

DbConnection* DataFilePreopening::take(DataFile file)
{
    Opening& opening = of(file);
    if (!opening.opened.valid())
        return nullptr;
    opening.connection = opening.opened.get();
    return &*opening.connection;
}

} // namespace tavrin
