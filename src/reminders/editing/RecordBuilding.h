#pragma once

#include "EditorForm.h"

#include "base/DateTime.h"
#include "reminders/engine/ReminderRecord.h"

#include <QString>

#include <optional>

namespace tavrin {

// What the save makes of the form: the record to store, or the message that refuses it.
struct BuiltRecord
{
    std::optional<ReminderRecord> record;
    QString refusal;
};

// The first message of the save's checks on the boxes as typed, or the empty text.
QString FirstMissingField(const EditorForm& form);

// Checks the form, then turns it into the working record: dates from the normalised boxes,
// the default title and content, and every column the editor owns. The form is changed as
// the user sees it changed: normalised boxes, the end date of a daily window, the default
// title. Columns the editor does not own keep the working record's values.
BuiltRecord BuildRecord(EditorForm& form, ReminderRecord working, DateTime now);

} // namespace tavrin
