#pragma once

#include "OldBackupReader.h"

#include "notes/NoteRecord.h"

#include "base/DateTime.h"

namespace tavrin {

// A note row of an old backup: title, content, type and date by name.
NoteRecord OldNoteToRecord(const OldRow& row);
// The old row's day of its last change, which the copy keeps.
DateTime OldNoteChanged(const OldRow& row);

} // namespace tavrin
