#pragma once

#include <QString>

namespace tavrin {

// What the password panels carry out once the password is right: the main window's panels,
// the reminder list's commands and the end of the program.
class SectionActions
{
public:
    virtual ~SectionActions() = default;

    // The main window shows the panel by that name.
    virtual void ShowPanel(const QString& name) = 0;
    // As a click on the navigation button of the section.
    virtual void ChooseSection(const QString& section) = 0;
    // The reminder list's commands, on its shown panel.
    virtual void AddReminder() = 0;
    virtual void ChangeReminder() = 0;
    virtual void DeleteReminder() = 0;
    virtual void MoveReminderToNotes() = 0;
    // Ends the program, after the click that asked for it has been handled.
    virtual void EndProgram() = 0;
};

} // namespace tavrin
