#pragma once

namespace tavrin {

class Clock;
class LiveSettings;
class ProgramMessages;
class ProgramState;
class SkinSession;

// What every window of the program is handed when it is made: the skin it paints with, the
// message windows, the live settings, the clock and the program-wide state. Windows take
// the data objects they work on separately, and nothing from globals.
struct WindowServices
{
    SkinSession& skin;
    ProgramMessages& messages;
    LiveSettings& settings;
    const Clock& clock;
    ProgramState& state;
};

} // namespace tavrin
