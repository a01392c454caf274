#pragma once

#include "EditorForm.h"

#include "base/DateTime.h"

namespace tavrin {

struct ReminderRecord;

// Fills the form from a stored reminder so that saving it again stores the same columns.
void LoadRecordIntoForm(const ReminderRecord& record, EditorForm& form, DateTime now);

// Weekday lists ("2-4" = Monday and Wednesday) and back.
QString WeekdayListText(const EditorForm& form, bool ticked);
bool WeekdayListHas(const QString& list, int weekday);

} // namespace tavrin
