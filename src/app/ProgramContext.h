#pragma once

#include "ui/WindowServices.h"

#include <functional>

namespace tavrin {

class BackupPanelLinks;
class SettingsPanelLinks;

class DbLink;
class ReminderManager;
class ShutdownCountdown;
class SilentActions;

// What the window owner is given once the skin and the data files are there: the services
// every window takes, the data objects the windows work on, and the way to end the program.
struct ProgramContext
{
    WindowServices services;
    ReminderManager& reminders;
    DbLink& contacts;
    DbLink& notes;
    ShutdownCountdown& countdown;
    // A reminder's music, program and web page, also for the reminders the pop-up shows.
    SilentActions& silentActions;
    // Ends the program (the exit sequence), after the caller's own questions.
    std::function<void()> exitProgram;
    // The settings panel's links to the files, the logon start and the up-time; without
    // them the panel stands empty.
    SettingsPanelLinks* settingsLinks = nullptr;
    // The backup panel's links to the live files; without them the panel stands empty.
    BackupPanelLinks* backupLinks = nullptr;
};

} // namespace tavrin
