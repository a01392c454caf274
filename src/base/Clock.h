#pragma once

#include "DateTime.h"

namespace tavrin {

// The source of "now". The program uses SystemClock; tests use ManualClock.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // How far into the current second of now() the clock is, 0 … 999. A timer that wants
    // to wake just after the next second boundary must read this from the same clock as
    // now(), or it wakes while now() still shows the second before.
    virtual int millisecondsIntoSecond() const { return 0; }
};

// The local wall-clock time of this machine, read from the precise real-time clock.
class SystemClock final : public Clock
{
public:
    DateTime now() const override;
    int millisecondsIntoSecond() const override;
};

// A clock that stands still until it is set or advanced.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(DateTime start = DateTime::fromParts(2000, 1, 1)) : m_now(start) {}
    DateTime now() const override { return m_now; }
    int millisecondsIntoSecond() const override { return m_milliseconds; }
    void set(DateTime value) { m_now = value; }
    void advance(int64_t seconds) { m_now = m_now.addSeconds(seconds); }
    void setMillisecondsIntoSecond(int value) { m_milliseconds = value; }

private:
    DateTime m_now;
    int m_milliseconds = 0;
};

} // namespace tavrin
