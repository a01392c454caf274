#pragma once

namespace tavrin {

// Shutting the computer down or restarting it. With force, programs that hold the
// shutdown back (inhibitors) are overridden. The request is sent and not followed up.
class PowerControl
{
public:
    virtual ~PowerControl() = default;
    virtual void powerOff(bool force) = 0;
    virtual void reboot(bool force) = 0;
};

} // namespace tavrin
