/*
 * Stands in for the program's windows with empty answers, so callers need no special case for
 * running without them, and nothing here depends on Attach having run. One object plays three
 * parts: Popup and ListPanel return the object itself, seen through its private bases. The only
 * state that changes is the pop-up queue.
 */
#pragma once

#include "ProgramWindows.h"

#include "reminders/engine/firing/CountdownView.h"
#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"

namespace tavrin {

// The program without windows: nothing is shown, the close command is left to the shell,
// and reminders handed to the pop-up are let go.
class NoProgramWindows final : public ProgramWindows, private PopupHandOver, private ReminderListPanelHook
{
public:
    void Attach(const ProgramContext& /*context*/) override {}
    void CreateMainWindow() override {}
    bool IsMainWindowVisible() const override { return false; }
    void ShowMainWindow() override {}
    void ShowMainWindowCentred() override {}
    // False tells ProgramShell::RequestExit that no close command ran, so it goes on to its own
    // exit question.
    bool RunCloseCommand() override { return false; }
    void OpenSplash() override {}
    bool IsSplashMode() const override { return false; }
    void OpenAbout() override {}
    void OpenHelp() override {}
    void OpenMinimisedNotice() override {}
    void OpenDigitalClock() override {}
    void CloseDigitalClock() override {}
    bool IsDigitalClockOpen() const override { return false; }
    void OpenTodayWindow() override {}
    void AddReminder() override {}
    void OpenReminderEditor(int32_t, bool) override {}
    void ReloadLists(DataFile) override {}
    PopupHandOver& Popup() override { return *this; }
    ReminderListPanelHook& ListPanel() override { return *this; }
    CountdownView& ShutdownCountdownView() override { return m_noCountdown; }
    void DestroyAll() override {}

private:
    PopupQueue& popupQueue() override { return m_queue; }
    bool isOpen() const override { return false; }
    // No window will come to take the waiting reminders, so they are dropped here instead of
    // staying queued.
    void open() override { m_queue.clear(); }
    void ShowNewestReminder() override { m_queue.clear(); }

    bool mainWindowExists() const override { return false; }
    void replaceListedReminder(const ReminderRecord& /*reminder*/) override {}
    void redrawCurrentPage() override {}

    struct NoCountdownWindow final : CountdownView
    {
        void open() override {}
    };

    PopupQueue m_queue;
    NoCountdownWindow m_noCountdown;
};

} // namespace tavrin
