#pragma once

#include "store/DataFile.h"

#include <cstdint>

namespace tavrin {

class CountdownView;
class PopupHandOver;
class ReminderListPanelHook;
struct ProgramContext;

// Every window of the program as the shell starts, shows and ends them: the main window
// with its panels, the reminder windows, the editors, and the program's own small windows
// (splash and about, help, minimised notice, digital clock, shutdown countdown).
class ProgramWindows
{
public:
    virtual ~ProgramWindows() = default;

    // The skin, the message windows and the data objects are there; no window is made before.
    virtual void Attach(const ProgramContext& context) = 0;

    // Makes the main window, hidden, if it is not there yet. The start leaves it to the first
    // call that shows or needs it, so the tray comes up without building it.
    virtual void CreateMainWindow() = 0;
    virtual bool IsMainWindowVisible() const = 0;
    // Visible, restored and in front: the tray's left click, a second start, the splash's end.
    virtual void ShowMainWindow() = 0;
    // Visible and centred on the screen, for the exit request.
    virtual void ShowMainWindowCentred() = 0;
    // The main window's close command (password or confirmation, then the exit); false when
    // there is no main window to run it.
    virtual bool RunCloseCommand() = 0;

    // The splash of a manual start; the main window shows when it ends.
    virtual void OpenSplash() = 0;
    virtual bool IsSplashMode() const = 0;
    virtual void OpenAbout() = 0;
    virtual void OpenHelp() = 0;
    virtual void OpenMinimisedNotice() = 0;
    virtual void OpenDigitalClock() = 0;
    // Closing from the main window's menu keeps the clock's reopening at the next start.
    virtual void CloseDigitalClock() = 0;
    virtual bool IsDigitalClockOpen() const = 0;

    virtual void OpenTodayWindow() = 0;
    // The tray's "添加定时提醒": the reminder list panel, then its add command.
    virtual void AddReminder() = 0;
    // The reminder editor for a new reminder (id 0), a stored one, or a copy of a stored one.
    virtual void OpenReminderEditor(int32_t id, bool copy) = 0;

    // A data file was restored, compacted or added to: the lists that show it load anew.
    virtual void ReloadLists(DataFile file) = 0;

    virtual PopupHandOver& Popup() = 0;
    virtual ReminderListPanelHook& ListPanel() = 0;
    // The shutdown countdown's window, made when the first countdown starts.
    virtual CountdownView& ShutdownCountdownView() = 0;

    // The exit destroys every window that exists in this order: main window, pop-up,
    // today's window, reminder editor, the message windows, contact and note editors, splash
    // and about, help, minimised notice, digital clock, reminder content window.
    virtual void DestroyAll() = 0;
};

} // namespace tavrin
