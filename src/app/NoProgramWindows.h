#pragma once

#include "ProgramWindows.h"

#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"

namespace tavrin {

// The program's windows while they do not exist yet: nothing is shown, the close command
// is left to the shell, and reminders handed to the pop-up are let go.
class NoProgramWindows final : public ProgramWindows, private PopupHandOver, private ReminderListPanelHook
{
public:
    void CreateMainWindow() override {}
    bool IsMainWindowVisible() const override { return false; }
    void ShowMainWindow() override {}
    void ShowMainWindowCentred() override {}
    bool RunCloseCommand() override { return false; }
    void OpenTodayWindow() override {}
    void AddReminder() override {}
    PopupHandOver& Popup() override { return *this; }
    ReminderListPanelHook& ListPanel() override { return *this; }
    void DestroyMainWindows() override {}
    void DestroyEditors() override {}
    void DestroyContentWindow() override {}

private:
    PopupQueue& popupQueue() override { return m_queue; }
    bool isOpen() const override { return false; }
    void open() override { m_queue.clear(); }
    void ShowNewestReminder() override { m_queue.clear(); }

    bool mainWindowExists() const override { return false; }
    void replaceListedReminder(const ReminderRecord& /*reminder*/) override {}
    void redrawCurrentPage() override {}

    PopupQueue m_queue;
};

} // namespace tavrin
