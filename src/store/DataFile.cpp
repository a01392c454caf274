/*
 * Maps each data file to its name, its path under the program's home and the layout of its own
 * table.
 */
#include "DataFile.h"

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
    // Reached only by a value outside the enum.
    return {};
}

QString DataFilePath(const ProgramHome& home, DataFile file)
{
    return home.dataFile(DataFileName(file));
}

const TableLayout& DataFileTables::of(DataFile file) const
{
    switch (file) {
    case DataFile::Contacts:
        return contacts;
    case DataFile::Notes:
        return notes;
    case DataFile::Reminders:
        // Leaves the switch for the shared return, so every path yields a valid reference.
        break;
    }
    return reminders;
}

} // namespace tavrin
