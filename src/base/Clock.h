#pragma once

#include "DateTime.h"

namespace tavrin {

// The source of "now". The program uses SystemClock; tests use ManualClock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The local wall-clock time of this machine.
class SystemClock final : public Clock
{
public:
    DateTime now() const override;
};

// A clock that stands still until it is set or advanced.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(DateTime start = DateTime::fromParts(2000, 1, 1)) : m_now(start) {}
    DateTime now() const override { return m_now; }
    void set(DateTime value) { m_now = value; }
    void advance(int64_t seconds) { m_now = m_now.addSeconds(seconds); }

private:
    DateTime m_now;
};

} // namespace tavrin
