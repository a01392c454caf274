#pragma once

#include "OldBackupReader.h"

#include "contacts/ContactRecord.h"

#include "base/DateTime.h"

namespace tavrin {

// A contact row of an old backup: the columns the program copies, by name.
ContactRecord OldContactToRecord(const OldRow& row);
// The old row's moment of its last change, which the copy keeps.
DateTime OldContactChanged(const OldRow& row);

} // namespace tavrin
