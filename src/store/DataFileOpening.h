#pragma once

#include "DataFile.h"

#include <QString>

#include <functional>

namespace tavrin {

class ProgramHome;
class DataFilePreopening;
class DbConnection;
struct DbLink;
struct TableLayout;

// Where the store's messages go; the shell connects it to the program's message window.
using StoreMessageSink = std::function<void(const QString& text)>;

// Whether start-up may go on after opening the data files.
enum class OpeningOutcome { RunOn, EndProgram };

// Opens the reminder file through openStore (which opens the file with the key and attaches
// the store's recordset, answering 1 or 0). A missing file is created first, with mainTable;
// a file that exists but does not open is tried once more and then left alone. True when open.
bool OpenReminderFile(const QString& path, const QString& key, const TableLayout& mainTable,
                      const std::function<int()>& openStore, const StoreMessageSink& showMessage);

// Opens the notes or contacts file on the link, creating it with mainTable when missing. A
// file that cannot be read ends the program, after its message.
// With preopened, its connection (opened on the path with the key) stands for the first try.
OpeningOutcome OpenSideFile(DataFile file, const TableLayout& mainTable, const QString& path, const QString& key,
                            DbLink& link, const StoreMessageSink& showMessage, DbConnection* preopened = nullptr);

// Opens the reminder store: on the path with the key, or, when preopened is given, by taking
// that connection (opened on the path with the key; it may have failed). Answers 1 or 0.
using ReminderStoreOpener =
    std::function<int(const QString& path, const QString& key, DbConnection* preopened)>;

// The start-up order: reminders, notes, contacts. Stops at the first file whose failure
// ends the program. Missing files are created with their table from tables.
// The files that exist are first opened beside the caller (by preopening when the caller started
// that earlier, else here), so that their key derivations run meanwhile; the steps then take the
// results in the order above, with the same retries and messages as one after another.
OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             const ReminderStoreOpener& openReminderStore, DbLink& notes, DbLink& contacts,
                             const StoreMessageSink& showMessage, DataFilePreopening* preopening = nullptr);

// The same with the reminder file opened on a plain link.
OpeningOutcome OpenDataFiles(const ProgramHome& home, const QString& key, const DataFileTables& tables,
                             DbLink& reminders, DbLink& notes, DbLink& contacts, const StoreMessageSink& showMessage);

} // namespace tavrin
