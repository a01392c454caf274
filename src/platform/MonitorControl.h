#pragma once

namespace tavrin {

// Puts the screen to sleep until the next input.
class MonitorControl
{
public:
    virtual ~MonitorControl() = default;
    virtual void turnOff() = 0;
};

} // namespace tavrin
