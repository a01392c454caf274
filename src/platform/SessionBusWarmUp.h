#pragma once

#include <thread>

namespace tavrin {

// Connects to the session bus on a thread of its own while the start goes on. The tray icon
// first asks the bus whether the desktop has a tray service; without a bus address in the
// environment the bus library must first find or launch a bus through the X server, tens of
// milliseconds the start's own thread would otherwise spend waiting. It may be made before the
// application object (the bus library's connections live on a thread of their own and need no
// application); it waits for its thread when it goes.
class SessionBusWarmUp
{
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace tavrin
