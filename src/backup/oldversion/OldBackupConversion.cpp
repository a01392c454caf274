/*
 * Moves the rows of an old backup into a live table: the reader gives them all at once, a mapping
 * turns each into a record, and an insert adds it. The file is read whole before the transaction
 * begins, so an unreadable one touches nothing and slow reading holds no lock. Reminders go
 * through ReminderManager, which also has a cache to put right after a failure; contacts and notes
 * share addRows() on a plain connection.
 */
#include "OldBackupConversion.h"

#include "OldBackupReader.h"
#include "OldContactMapping.h"
#include "OldNoteMapping.h"
#include "OldReminderMapping.h"

#include "contacts/ContactTable.h"
#include "notes/NoteTable.h"
#include "reminders/engine/ReminderManager.h"
#include "store/DbConnection.h"

#include <QList>

#include <cstdint>

namespace tavrin {
namespace {

// In SQLite "immediate" takes the write lock at once, so a database busy with another writer
// refuses here and not halfway through the rows.
const QString Begin = QStringLiteral("begin immediate");
const QString Commit = QStringLiteral("commit");
const QString Rollback = QStringLiteral("rollback");

// Reminders get two messages, the general insert failure first; the other kinds get one. The
// result keeps converted false and added 0.
OldConversionResult failed(OldBackupKind kind)
{
    OldConversionResult result;
    if (kind == OldBackupKind::Reminders) {
        result.messages.append(OldBackupTexts::ReminderInsertFailed());
    }
    result.messages.append(OldBackupTexts::ConversionFailed(kind));
    return result;
}

OldConversionResult succeeded(OldBackupKind kind, int count)
{
    return OldConversionResult{true, count, {OldBackupTexts::ConversionSucceeded(kind, count)}};
}

OldConversionResult unreadable(OldBackupKind kind)
{
    return OldConversionResult{false, 0, {OldBackupTexts::ConnectionFailed(kind)}};
}

} // namespace

OldBackupConversion::OldBackupConversion(OldBackupReader& reader)
    : m_reader(reader)
{
}

OldConversionResult OldBackupConversion::ConvertReminders(const QString& filePath, ReminderManager& reminders)
{
    constexpr OldBackupKind kind = OldBackupKind::Reminders;
    const std::optional<OldRows> rows = m_reader.ReadTable(filePath, OldBackupTexts::TableName(kind));
    if (!rows) {
        return unreadable(kind);
    }
    if (!reminders.ExecuteSql(Begin)) {
        return failed(kind);
    }
    QList<int32_t> added;
    bool allAdded = true;
    for (const OldRow& row : *rows) {
        ReminderRecord record = OldReminderToRecord(row);
        if (!reminders.SaveReminder(record)) {
            allAdded = false;
            break;
        }
        // SaveReminder() leaves the new row's id in the record. It is kept in case the cache entry
        // has to be taken out again.
        added.append(record.id);
    }
    // The commit can fail as well and then takes the same way out as a failed row. A file without
    // rows commits an empty transaction and succeeds with a count of 0.
    if (allAdded && reminders.ExecuteSql(Commit)) {
        return succeeded(kind, static_cast<int>(rows->size()));
    }
    (void)reminders.ExecuteSql(Rollback);
    // The rollback undoes the database rows but not the manager's cache. If the third of five rows
    // fails, added holds two ids, and both entries are removed here.
    for (int32_t id : added) {
        reminders.RemoveCached(id);
    }
    return failed(kind);
}

OldConversionResult OldBackupConversion::ConvertContacts(const QString& filePath, DbConnection& contacts)
{
    return addRows(OldBackupKind::Contacts, filePath, contacts);
}

OldConversionResult OldBackupConversion::ConvertNotes(const QString& filePath, DbConnection& notes)
{
    return addRows(OldBackupKind::Notes, filePath, notes);
}

OldConversionResult OldBackupConversion::addRows(OldBackupKind kind, const QString& filePath, DbConnection& live)
{
    const std::optional<OldRows> rows = m_reader.ReadTable(filePath, OldBackupTexts::TableName(kind));
    if (!rows) {
        return unreadable(kind);
    }
    if (!live.execute(Begin)) {
        return failed(kind);
    }
    bool allAdded = true;
    for (const OldRow& row : *rows) {
        // The copies keep the old moment of their last change.
        const int done = kind == OldBackupKind::Contacts
            ? live.execute(ContactTable::InsertStatement(),
                           ContactTable::InsertParams(OldContactToRecord(row), OldContactChanged(row)))
            : live.execute(NoteTable::InsertStatement(),
                           NoteTable::InsertParams(OldNoteToRecord(row), OldNoteChanged(row)));
        // A zero from execute() ends the loop at the first row that did not go in; the rollback
        // below takes back the rows before it.
        if (!done) {
            allAdded = false;
            break;
        }
    }
    // The count is the number of rows read, which equals the number inserted because one refused
    // row fails the whole file.
    if (allAdded && live.execute(Commit)) {
        return succeeded(kind, static_cast<int>(rows->size()));
    }
    (void)live.execute(Rollback);
    return failed(kind);
}

} // namespace tavrin
