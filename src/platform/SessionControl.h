#pragma once

namespace tavrin {

// The user's desktop session: ending it (log off) and locking it.
class SessionControl
{
public:
    virtual ~SessionControl() = default;
    virtual void logOff(bool force) = 0;
    virtual void lock() = 0;
};

} // namespace tavrin
