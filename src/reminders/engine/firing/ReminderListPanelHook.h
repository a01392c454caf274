#pragma once

namespace tavrin {

struct ReminderRecord;

// The reminder list panel of the main window, which the firing keeps current.
class ReminderListPanelHook
{
public:
    virtual ~ReminderListPanelHook() = default;
    virtual bool mainWindowExists() const = 0;
    // Replaces the panel's entry with the reminder's id by a copy of it (FindInList);
    // nothing when the panel does not list that id.
    virtual void replaceListedReminder(const ReminderRecord& reminder) = 0;
    // Nothing while the panel does not exist.
    virtual void redrawCurrentPage() = 0;
    // Appends a copy unless the panel lists that id already (a save is announced as well).
    virtual void appendListedReminder(const ReminderRecord& /*reminder*/) {}
    virtual int listedCount() const { return 0; }
};

} // namespace tavrin
