#include "DataFilePreopening.h"

#include "base/BackgroundPriority.h"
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
    m_thread = std::async(std::launch::async, [files = std::move(files), key,
                                               reminderFileOpened = std::move(reminderFileOpened)]() mutable {
        const auto openEach = [&key](std::vector<FileToOpen>::iterator file, std::vector<FileToOpen>::iterator end) {
            for (; file != end; ++file) {
                DbConnection connection;
                (void)connection.open(file->path, key);
                file->connection.set_value(std::move(connection));
            }
        };
        FileToOpen& first = files.front();
        if (!first.isReminderFile) {
            openEach(files.begin(), files.end());
            return;
        }
        DbConnection reminders;
        if (!reminders.open(first.path, key) || !reminderFileOpened) {
            first.connection.set_value(std::move(reminders));
            openEach(files.begin() + 1, files.end());
            return;
        }
        // The other files open on a thread of their own while this one reads the reminders;
        // the cipher library is set up by now. They are needed only once the reminders are
        // read, so they yield the processors to this reading and the toolkit's setting up.
        // Waited for when it goes out of scope.
        const std::future<void> others = std::async(std::launch::async, [&openEach, &files] {
            LowerThisThreadsPriority();
            openEach(files.begin() + 1, files.end());
        });
        reminderFileOpened(reminders);
        first.connection.set_value(std::move(reminders));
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
