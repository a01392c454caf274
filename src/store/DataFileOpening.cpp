/*
 * Opens the three databases at start-up, creating those that are missing, and tells the caller
 * whether the program may go on. Connections opened ahead by DataFilePreopening stand in for the
 * first try on each file; later tries open the path directly. Reminders come first and cannot end
 * the program, while an unreadable notes or contacts file does.
 */
#include "DataFileOpening.h"

#include "BuiltInDatabase.h"
#include "DataFilePreopening.h"
#include "DbLink.h"
#include "settings/ProgramHome.h"

#include <QFileInfo>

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
    // Every value other than Contacts gets the notes texts.
    if (file == DataFile::Contacts) {
        return {QStringLiteral(u"创建通讯录数据库失败！"), QStringLiteral(u"读取通讯录数据库失败！请联系客服！"),
                QStringLiteral(u"置通讯录数据库连接失败！")};
    }
    return {QStringLiteral(u"创建记事本数据库失败！"), QStringLiteral(u"读取记事本数据库失败！请联系客服！"),
            QStringLiteral(u"置记事本数据库连接失败！")};
}

void show(const StoreMessageSink& showMessage, const QString& text)
{
    // An empty std::function would throw when called, so without a sink the text is dropped.
    if (showMessage) {
        showMessage(text);
    }
}

} // namespace

bool OpenReminderFile(const QString& path, const QString& key, const TableLayout& mainTable,
                      const std::function<int()>& openStore, const StoreMessageSink& showMessage)
{
    // openStore runs at most twice. With a missing file the first call fails, the file is created
    // and the second call opens it; with an existing file the second call is a plain retry.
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
        // Takes over the connection even if its opening failed; isOpen() then leads into the same
        // handling as a failed open.
        link.connection = std::move(*preopened);
        opened = link.connection.isOpen() ? 1 : 0;
    } else {
        opened = link.connection.open(path, key);
    }
    // Only a missing file is created. One that exists but does not open skips this and ends the
    // program below, so its data is not overwritten.
    if (!opened && !QFileInfo::exists(path)) {
        if (!CreateDataFile(path, key, mainTable)) {
            show(showMessage, messages.createFailed);
            // Start-up goes on here with the link's connection not open.
            return OpeningOutcome::RunOn;
        }
        opened = link.connection.open(path, key);
    }
    if (!opened) {
        show(showMessage, messages.readFailed);
        return OpeningOutcome::EndProgram;
    }
    // A failed attach is reported but does not stop start-up.
    if (!link.recordset.attach(link.connection)) {
        show(showMessage, messages.attachFailed);
    }
    return OpeningOutcome::RunOn;
}

OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             const ReminderStoreOpener& openReminderStore, DbLink& notes, DbLink& contacts,
                             const StoreMessageSink& showMessage, DataFilePreopening* preopening)
{
    // Declared at function scope because preopening may point into it until the last file is
    // taken.
    std::optional<DataFilePreopening> ownPreopening;
    if (!preopening)
        preopening = &ownPreopening.emplace(home, key);
    const QString reminderPath = DataFilePath(home, DataFile::Reminders);
    const QString notesPath = DataFilePath(home, DataFile::Notes);
    const QString contactsPath = DataFilePath(home, DataFile::Contacts);

    // The preopened connection serves one try only. A second call passes nullptr, so the opener
    // must open the path itself, which by then may hold a freshly created file.
    bool firstTry = true;
    // The result is dropped on purpose: notes and contacts are opened whether or not the reminders
    // did.
    OpenReminderFile(
        reminderPath, key, tables.reminders,
        [&] {
            DbConnection* preopened = firstTry ? preopening->take(DataFile::Reminders) : nullptr;
            firstTry = false;
            return openReminderStore(reminderPath, key, preopened);
        },
        showMessage);
    // Contacts are taken only once notes have let start-up go on.
    if (OpenSideFile(DataFile::Notes, tables.notes, notesPath, key, notes, showMessage,
                     preopening->take(DataFile::Notes))
        == OpeningOutcome::EndProgram) {
        return OpeningOutcome::EndProgram;
    }
    return OpenSideFile(DataFile::Contacts, tables.contacts, contactsPath, key, contacts, showMessage,
                        preopening->take(DataFile::Contacts));
}

OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             DbLink& reminders, DbLink& notes, DbLink& contacts, const StoreMessageSink& showMessage)
{
    const auto openReminders = [&reminders](const QString& path, const QString& fileKey, DbConnection* preopened) {
        if (preopened) {
            reminders.connection = std::move(*preopened);
        } else {
            (void)reminders.connection.open(path, fileKey);
        }
        // Checked for both ways of opening, since a preopened connection may have failed; the
        // recordset is attached only to an open one.
        if (!reminders.connection.isOpen()) {
            return 0;
        }
        return reminders.recordset.attach(reminders.connection);
    };
    return OpenDataFiles(home, key, tables, openReminders, notes, contacts, showMessage);
}

} // namespace tavrin
