#include "SecondTicker.h"

#include "base/Clock.h"

namespace tavrin {

namespace {

// Wake a little after the boundary, so the clock has surely turned over.
constexpr int BoundaryMarginMs = 3;

} // namespace

SecondTicker::SecondTicker(const Clock& clock, Evaluate evaluate, QObject* parent)
    : QObject(parent), m_clock(clock), m_evaluate(std::move(evaluate))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SecondTicker::wake);
}

void SecondTicker::start()
{
    m_lastEvaluated = m_lastHandedOn = m_clock.now();
    armForNextSecond();
}

void SecondTicker::stop()
{
    m_timer.stop();
}

void SecondTicker::wake()
{
    evaluateDueSeconds();
    armForNextSecond();
}

void SecondTicker::evaluateDueSeconds()
{
    const DateTime now = m_clock.now();
    const int64_t ahead = m_lastHandedOn.secondsTo(now);
    if (ahead == 0)
        return; // an early wake in the same second
    if (ahead < 0 && m_lastEvaluated.secondsTo(now) < -MaxWaitBackSeconds) {
        // The date was corrected: start over from the new time.
        m_lastEvaluated = m_lastHandedOn = now;
        m_evaluate(now, Pass::First);
        return;
    }
    // Forward from the last second handed on, or from now after a set-back or a long gap.
    DateTime second = ahead > 0 && ahead - 1 <= MaxCatchUpSeconds ? m_lastHandedOn.addSeconds(1) : now;
    // Kept current before each call, so an evaluation that reads them sees where the tick is.
    for (; second <= now; second = second.addSeconds(1)) {
        m_lastHandedOn = second;
        if (second > m_lastEvaluated) {
            m_lastEvaluated = second;
            m_evaluate(second, Pass::First);
        } else {
            m_evaluate(second, Pass::Again);
        }
    }
}

void SecondTicker::armForNextSecond()
{
    m_timer.start(1000 - m_clock.millisecondsIntoSecond() + BoundaryMarginMs);
}

} // namespace tavrin
