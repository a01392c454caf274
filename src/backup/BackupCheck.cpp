/*
 * Decides whether a database can replace a live file by running up to three tests over one
 * recordset: integrity, the kind's own table, then the user table. The path version opens a
 * connection of its own and hands it to the version for open files, so both apply the same tests.
 */
#include "BackupCheck.h"

#include "contacts/ContactTableColumns.h"
#include "notes/NoteTableColumns.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "store/DbLink.h"
#include "store/TableLayout.h"

#include <QSet>

namespace tavrin {

namespace {

const TableLayout& ownTable(DataFile file)
{
    switch (file) {
    case DataFile::Contacts:
        return ContactTable::Layout;
    case DataFile::Notes:
        return NoteTable::Layout;
    case DataFile::Reminders:
        break;
    }
    return ReminderTable::Layout;
}

// A whole database answers with the single row "ok"; a damaged one lists its problems, so both the
// row count and the text are tested.
bool passesQuickCheck(DbRecordset& rows)
{
    return rows.openQuery(QStringLiteral("pragma quick_check")) && rows.rowCount() == 1
        && rows.field(0).toText() == u"ok";
}

bool hasColumns(DbRecordset& rows, const TableLayout& layout)
{
    // The table name is one of the program's own, never a file's or a user's text.
    if (!rows.openQuery(QStringLiteral("pragma table_info(%1)").arg(QLatin1String(layout.name)))) {
        return false;
    }
    // Names are lower-cased on both sides because SQLite ignores case in column names. Extra
    // columns in the file do no harm. A missing table gives no rows rather than an error, so its
    // first expected column is then found absent.
    QSet<QString> present;
    for (; !rows.atEnd(); rows.moveNext()) {
        present.insert(rows.readText(u"name").toLower());
    }
    for (const ColumnLayout& column : layout.columns) {
        if (!present.contains(QString::fromLatin1(column.name).toLower())) {
            return false;
        }
    }
    return true;
}

} // namespace

BackupFileState CheckOpenBackupFile(DbConnection& connection, DataFile file)
{
    DbRecordset rows;
    if (!rows.attach(connection)) {
        return BackupFileState::CannotOpen;
    }
    const bool good = passesQuickCheck(rows) && hasColumns(rows, ownTable(file)) && hasColumns(rows, UserTableLayout());
    rows.close();
    return good ? BackupFileState::Good : BackupFileState::WrongKind;
}

BackupFileState CheckBackupFile(const QString& path, const QString& key, DataFile file)
{
    DbConnection connection;
    if (!connection.open(path, key)) {
        return BackupFileState::CannotOpen;
    }
    return CheckOpenBackupFile(connection, file);
}

} // namespace tavrin
