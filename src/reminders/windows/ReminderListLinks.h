#pragma once

#include "base/DateTime.h"

#include <QString>

#include <cstdint>

namespace tavrin {

// What the reminder list panel asks of the rest of the program: the password panel, the
// reminder editor and the notebook, which live elsewhere.
class ReminderListLinks
{
public:
    enum class EditorMode { New, Change, Copy };

    virtual ~ReminderListLinks() = default;

    // The main window shows "密码验证" for the login state's current section.
    virtual void ShowPasswordPanel() = 0;
    // New: id 0. Change: the reminder itself. Copy: a new reminder filled from it.
    virtual void OpenEditor(EditorMode mode, int32_t id) = 0;

    // A note in the notebook made from a reminder; its id, or 0 when the insert failed.
    virtual int32_t InsertNote(const QString& title, const QString& content, DateTime changed, DateTime ends) = 0;
    // Takes a just inserted note out again; false when that failed.
    virtual bool RemoveNote(int32_t id) = 0;
    // The notebook's list shows the new note.
    virtual void ShowNoteInList(int32_t id) = 0;
};

} // namespace tavrin
