#include "DataFile.h"

#include "TableLayout.h"
#include "settings/ProgramHome.h"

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
        return ContactTableLayout();
    case DataFile::Notes:
        return NoteTableLayout();
    case DataFile::Reminders:
        break;
    }
    return ReminderTableLayout();
}

} // namespace tavrin
