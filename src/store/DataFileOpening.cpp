#include "DataFileOpening.h"

#include "BuiltInDatabase.h"
#include "DbLink.h"
#include "settings/ProgramHome.h"

#include <QFileInfo>

#include <future>
#include <optional>

namespace tavrin {

namespace {

struct SideFileMessages
{
    QString createFailed;
    QString readFailed;
    QString attachFailed;
};

SideFileMessages messagesFor(DataFile file)
{
    if (file == DataFile::Contacts) {
        return {QStringLiteral(u"创建通讯录数据库失败！"), QStringLiteral(u"读取通讯录数据库失败！请联系客服！"),
                QStringLiteral(u"置通讯录数据库连接失败！")};
    }
    return {QStringLiteral(u"创建记事本数据库失败！"), QStringLiteral(u"读取记事本数据库失败！请联系客服！"),
            QStringLiteral(u"置记事本数据库连接失败！")};
}

// One existing file opened on a thread of its own while the next is started; a missing file
// is left to the step that creates it.
class ParallelOpening
{
public:
    ParallelOpening(const QString& path, const QString& key)
    {
        if (QFileInfo::exists(path)) {
            m_opening = std::async(std::launch::async, [path, key] {
                DbConnection connection;
                (void)connection.open(path, key);
                return connection;
            });
        }
    }
    ~ParallelOpening()
    {
        if (m_opening.valid()) {
            m_opening.wait();
        }
    }
    ParallelOpening(const ParallelOpening&) = delete;
    ParallelOpening& operator=(const ParallelOpening&) = delete;

    // The connection as the thread left it (open or not); null when the file was not there.
    DbConnection* result()
    {
        if (m_opening.valid()) {
            m_connection = m_opening.get();
            return &*m_connection;
        }
        return nullptr;
    }

private:
    std::future<DbConnection> m_opening;
    std::optional<DbConnection> m_connection;
};

void show(const StoreMessageSink& showMessage, const QString& text)
{
    if (showMessage) {
        showMessage(text);
    }
}

} // namespace

bool OpenReminderFile(const QString& path, const QString& key, const TableLayout& mainTable,
                      const std::function<int()>& openStore, const StoreMessageSink& showMessage)
{
    if (openStore()) {
        return true;
    }
    if (!QFileInfo::exists(path)) {
        if (!CreateDataFile(path, key, mainTable)) {
            show(showMessage, QStringLiteral(u"创建提醒数据失败！"));
            return false;
        }
    }
    // A damaged file is kept as it is; the program runs on without reminders.
    return openStore() != 0;
}

OpeningOutcome OpenSideFile(DataFile file, const TableLayout& mainTable, const QString& path, const QString& key,
                            DbLink& link, const StoreMessageSink& showMessage, DbConnection* preopened)
{
    const SideFileMessages messages = messagesFor(file);
    int opened = 0;
    if (preopened) {
        link.connection = std::move(*preopened);
        opened = link.connection.isOpen() ? 1 : 0;
    } else {
        opened = link.connection.open(path, key);
    }
    if (!opened && !QFileInfo::exists(path)) {
        if (!CreateDataFile(path, key, mainTable)) {
            show(showMessage, messages.createFailed);
            return OpeningOutcome::RunOn;
        }
        opened = link.connection.open(path, key);
    }
    if (!opened) {
        show(showMessage, messages.readFailed);
        return OpeningOutcome::EndProgram;
    }
    if (!link.recordset.attach(link.connection)) {
        show(showMessage, messages.attachFailed);
    }
    return OpeningOutcome::RunOn;
}

OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             const ReminderStoreOpener& openReminderStore, DbLink& notes, DbLink& contacts,
                             const StoreMessageSink& showMessage)
{
    const QString reminderPath = DataFilePath(home, DataFile::Reminders);
    const QString notesPath = DataFilePath(home, DataFile::Notes);
    const QString contactsPath = DataFilePath(home, DataFile::Contacts);
    ParallelOpening reminderFile(reminderPath, key);
    ParallelOpening notesFile(notesPath, key);
    ParallelOpening contactsFile(contactsPath, key);

    bool firstTry = true;
    OpenReminderFile(
        reminderPath, key, tables.reminders,
        [&] {
            DbConnection* preopened = firstTry ? reminderFile.result() : nullptr;
            firstTry = false;
            return openReminderStore(reminderPath, key, preopened);
        },
        showMessage);
    if (OpenSideFile(DataFile::Notes, tables.notes, notesPath, key, notes, showMessage, notesFile.result())
        == OpeningOutcome::EndProgram) {
        return OpeningOutcome::EndProgram;
    }
    return OpenSideFile(DataFile::Contacts, tables.contacts, contactsPath, key, contacts, showMessage,
                        contactsFile.result());
}

OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             DbLink& reminders, DbLink& notes, DbLink& contacts, const StoreMessageSink& showMessage)
{
    const auto openReminders = [&reminders](const QString& path, const QString& fileKey, DbConnection* preopened) {
        if (preopened) {
            reminders.connection = std::move(*preopened);
        } else {
            reminders.connection.open(path, fileKey);
        }
        if (!reminders.connection.isOpen()) {
            return 0;
        }
        return reminders.recordset.attach(reminders.connection);
    };
    return OpenDataFiles(home, key, tables, openReminders, notes, contacts, showMessage);
}

} // namespace tavrin
