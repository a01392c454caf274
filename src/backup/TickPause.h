#pragma once

namespace tavrin {

// The one-second reminder tick, as work that closes the reminder file must hold it: no
// reminder may fire while its file is closed or being replaced. The program's owner of the
// tick implements it.
class TickPause
{
public:
    virtual ~TickPause() = default;
    virtual void pauseTick() = 0;
    virtual void resumeTick() = 0;
};

// Holds the tick paused for its lifetime, so that it runs again on every path out.
class TickPauseGuard
{
public:
    explicit TickPauseGuard(TickPause* tick)
        : m_tick(tick)
    {
        if (m_tick) {
            m_tick->pauseTick();
        }
    }
    ~TickPauseGuard()
    {
        if (m_tick) {
            m_tick->resumeTick();
        }
    }
    TickPauseGuard(const TickPauseGuard&) = delete;
    TickPauseGuard& operator=(const TickPauseGuard&) = delete;

private:
    TickPause* m_tick;
};

} // namespace tavrin
