#pragma once

#include "contacts/ContactTableColumns.h"
#include "notes/NoteTableColumns.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "store/DataFile.h"

namespace tavrin {

// The own tables of the program's three data files, as the features lay them out. The store
// sits below the features, so it is handed this set rather than including them.
inline DataFileTables ProgramDataTables()
{
    return {ReminderTable::Layout, ContactTable::Layout, NoteTable::Layout};
}

} // namespace tavrin
