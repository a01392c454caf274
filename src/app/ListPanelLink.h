#pragma once

#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "reminders/windows/ReminderListPanel.h"

#include <functional>

namespace tavrin {

// The list-panel hook the firing and the editors hold for the whole run: it passes on to
// the reminder list panel while that exists and answers as absent otherwise.
class ListPanelLink final : public ReminderListPanelHook
{
public:
    explicit ListPanelLink(std::function<ReminderListPanel*()> panel)
        : m_panel(std::move(panel))
    {
    }

    bool mainWindowExists() const override { return m_panel() != nullptr; }
    void replaceListedReminder(const ReminderRecord& reminder) override
    {
        if (ReminderListPanel* panel = m_panel())
            panel->replaceListedReminder(reminder);
    }
    void redrawCurrentPage() override
    {
        if (ReminderListPanel* panel = m_panel())
            panel->redrawCurrentPage();
    }
    void appendListedReminder(const ReminderRecord& reminder) override
    {
        if (ReminderListPanel* panel = m_panel())
            panel->appendListedReminder(reminder);
    }
    int listedCount() const override
    {
        const ReminderListPanel* panel = m_panel();
        return panel ? panel->listedCount() : 0;
    }

private:
    std::function<ReminderListPanel*()> m_panel;
};

} // namespace tavrin
