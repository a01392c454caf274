#pragma once

namespace tavrin {

// What the main window asks of the rest of the program: the windows it opens and closes,
// the reminder list's add command, and the end of the program.
class MainWindowActions
{
public:
    virtual ~MainWindowActions() = default;

    virtual void OpenTodayWindow() = 0;
    virtual void OpenDigitalClock() = 0;
    virtual void CloseDigitalClock() = 0;
    virtual bool IsDigitalClockOpen() const = 0;
    virtual void OpenAbout() = 0;
    virtual void OpenHelp() = 0;
    virtual void OpenMinimisedNotice() = 0;
    // The reminder list panel's add command.
    virtual void AddReminder() = 0;
    // Ends the program, after the click that asked for it has been handled.
    virtual void EndProgram() = 0;
};

} // namespace tavrin
