#pragma once

namespace tavrin {

class PopupHandOver;
class ReminderListPanelHook;

// The windows that other parts of the program bring (the main window with its panels, the
// reminder pop-up, the today's-reminders window, the editors, the content window), as the
// program shell starts, shows and ends them.
class ProgramWindows
{
public:
    virtual ~ProgramWindows() = default;

    // Start-up: the main window is created hidden.
    virtual void CreateMainWindow() = 0;
    virtual bool IsMainWindowVisible() const = 0;
    // Visible, restored and in front: the tray's left click, a second start, the splash's end.
    virtual void ShowMainWindow() = 0;
    // Visible and centred on the screen, for the exit request.
    virtual void ShowMainWindowCentred() = 0;
    // The main window's close command (password or confirmation, then the exit); false when
    // there is no main window to run it.
    virtual bool RunCloseCommand() = 0;

    virtual void OpenTodayWindow() = 0;
    // The tray's "添加定时提醒": the reminder list panel, then its add command.
    virtual void AddReminder() = 0;

    virtual PopupHandOver& Popup() = 0;
    virtual ReminderListPanelHook& ListPanel() = 0;

    // The exit destroys the windows in this order: main window, pop-up, today's window and
    // reminder editor; (the message windows); contact and note editors; (the program's own
    // small windows); the reminder content window.
    virtual void DestroyMainWindows() = 0;
    virtual void DestroyEditors() = 0;
    virtual void DestroyContentWindow() = 0;
};

} // namespace tavrin
