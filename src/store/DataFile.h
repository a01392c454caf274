#pragma once

#include <QString>

namespace tavrin {

class ProgramHome;
struct TableLayout;

// The three database files under data/.
enum class DataFile { Reminders, Contacts, Notes };

// "tx6.dat", "txl6.dat", "jsb6.dat".
QString DataFileName(DataFile file);
QString DataFilePath(const ProgramHome& home, DataFile file);

// The own table of each file (txsj, txlsj, jsbsj); every file also holds yhsj. The features
// own these layouts, so whoever sits above them hands the set to the store.
struct DataFileTables
{
    const TableLayout& reminders;
    const TableLayout& contacts;
    const TableLayout& notes;

    const TableLayout& of(DataFile file) const;
};

} // namespace tavrin
