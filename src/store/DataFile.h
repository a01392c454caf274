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
// The file's own table: txsj, txlsj or jsbsj. Every file also holds yhsj.
const TableLayout& DataFileMainTable(DataFile file);

} // namespace tavrin
