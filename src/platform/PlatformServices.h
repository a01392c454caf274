#pragma once

namespace tavrin {

class InputActivity;
class Launcher;
class MonitorControl;
class MusicPlayer;
class PowerControl;
class SessionControl;
class UpTime;

// The platform services the firing of reminders and the system actions use, handed
// around together. The services belong to whoever built them (LinuxPlatform or a test).
struct PlatformServices
{
    MusicPlayer& music;
    Launcher& launcher;
    PowerControl& power;
    SessionControl& session;
    MonitorControl& monitor;
    InputActivity& input;
    UpTime& upTime;
};

} // namespace tavrin
