#pragma once

#include "base/DateTime.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace tavrin {

class Clock;

// Drives the reminder tick (提醒时钟) so that every wall-clock second is evaluated exactly
// once while the program runs. A plain one-second timer drifts and now and then skips a
// second; this one is armed for each next second boundary, read from the same clock as the
// seconds themselves, and a wake-up that finds a few seconds unevaluated evaluates them in
// order. A longer gap (suspend, the clock set forward) is not made up.
//
// When the clock is set back by up to MaxWaitBackSeconds, the seconds already evaluated come
// round again. They are still handed on, once each, marked Again, so that what changed since
// (a snooze set, a reminder saved) is not lost while the rest waits. A larger set-back (the
// date was corrected) starts over from the new time.
class SecondTicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxCatchUpSeconds = 5;
    static constexpr int64_t MaxWaitBackSeconds = 2 * 3600;

    enum class Pass
    {
        First, // the second is evaluated for the first time
        Again, // the clock was set back: the second was evaluated before
    };

    using Evaluate = std::function<void(DateTime second, Pass pass)>;

    SecondTicker(const Clock& clock, Evaluate evaluate, QObject* parent = nullptr);

    // Evaluation starts with the second after the current one.
    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    // The delay the timer was last armed with.
    int armedIntervalMs() const { return m_timer.interval(); }

    // One wake-up of the timer: evaluates what is due, then arms the timer again.
    void wake();

    // The latest second evaluated for the first time.
    DateTime lastEvaluated() const { return m_lastEvaluated; }

private:
    void evaluateDueSeconds();
    void armForNextSecond();

    const Clock& m_clock;
    Evaluate m_evaluate;
    QTimer m_timer;
    DateTime m_lastEvaluated; // high-water mark of first evaluations
    DateTime m_lastHandedOn;  // the latest second handed on, first or again
};

} // namespace tavrin
