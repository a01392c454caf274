#include "DataFileOpening.h"

#include "BuiltInDatabase.h"
#include "DbLink.h"
#include "settings/ProgramHome.h"

#include <QFileInfo>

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
                            DbLink& link, const StoreMessageSink& showMessage)
{
    const SideFileMessages messages = messagesFor(file);
    int opened = link.connection.open(path, key);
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
                             const std::function<int(const QString& path, const QString& key)>& openReminderStore,
                             DbLink& notes, DbLink& contacts, const StoreMessageSink& showMessage)
{
    const QString reminderPath = DataFilePath(home, DataFile::Reminders);
    OpenReminderFile(
        reminderPath, key, tables.reminders, [&] { return openReminderStore(reminderPath, key); }, showMessage);
    if (OpenSideFile(DataFile::Notes, tables.notes, DataFilePath(home, DataFile::Notes), key, notes, showMessage)
        == OpeningOutcome::EndProgram) {
        return OpeningOutcome::EndProgram;
    }
    return OpenSideFile(DataFile::Contacts, tables.contacts, DataFilePath(home, DataFile::Contacts), key, contacts,
                        showMessage);
}

OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             DbLink& reminders, DbLink& notes, DbLink& contacts, const StoreMessageSink& showMessage)
{
    const auto openReminders = [&reminders](const QString& path, const QString& fileKey) {
        if (!reminders.connection.open(path, fileKey)) {
            return 0;
        }
        return reminders.recordset.attach(reminders.connection);
    };
    return OpenDataFiles(home, key, tables, openReminders, notes, contacts, showMessage);
}

} // namespace tavrin
