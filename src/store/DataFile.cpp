#include "DataFile.h"

#include "TableLayout.h"
#include "settings/ProgramHome.h"

// The column lists are header-only constants over plain record structs, so the store lays out
// the three files without linking the code that works on their rows.
#include "contacts/ContactTableColumns.h"
#include "notes/NoteTableColumns.h"
#include "reminders/engine/ReminderTableColumns.h"

namespace tavrin {

QString DataFileName(DataFile file)
{
    switch (file) {
    case DataFile::Reminders:
        return QStringLiteral("tx6.dat");
    case DataFile::Contacts:
        return QStringLiteral("txl6.dat");
    case DataFile::Notes:
        return QStringLiteral("jsb6.dat");
    }
    return {};
}

QString DataFilePath(const ProgramHome& home, DataFile file)
{
    return home.dataFile(DataFileName(file));
}

const TableLayout& DataFileMainTable(DataFile file)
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

} // namespace tavrin
