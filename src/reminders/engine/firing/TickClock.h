#pragma once

#include "base/Clock.h"

#include <optional>

namespace tavrin {

// The clock the reminder manager runs on. Outside the reminder tick it is the wall clock;
// while a tick evaluates a second (possibly one made up a moment late) it stands on that
// second, so the due computation and the display states see the second being evaluated.
class TickClock final : public Clock
{
public:
    explicit TickClock(const Clock& wallClock) : m_wall(wallClock) {}

    DateTime now() const override { return m_evaluating ? *m_evaluating : m_wall.now(); }
    int millisecondsIntoSecond() const override { return m_evaluating ? 0 : m_wall.millisecondsIntoSecond(); }

    // Stands the clock on one second for as long as it lives.
    class Evaluating
    {
    public:
        Evaluating(TickClock& clock, DateTime second) : m_clock(clock), m_previous(clock.m_evaluating)
        {
            m_clock.m_evaluating = second;
        }
        ~Evaluating() { m_clock.m_evaluating = m_previous; }
        Evaluating(const Evaluating&) = delete;
        Evaluating& operator=(const Evaluating&) = delete;

    private:
        TickClock& m_clock;
        std::optional<DateTime> m_previous;
    };

private:
    const Clock& m_wall;
    std::optional<DateTime> m_evaluating;
};

} // namespace tavrin
