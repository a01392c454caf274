#include "SecondTicker.h"

#include "base/Clock.h"

#include <QDateTime>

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
    m_lastEvaluated = m_clock.now();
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
    const int64_t ahead = m_lastEvaluated.secondsTo(now);
    if (ahead <= 0) {
        // The same second again, or the clock went back: those seconds have had their turn.
        if (-ahead <= MaxWaitBackSeconds)
            return;
        m_lastEvaluated = now;
        m_evaluate(now);
        return;
    }
    DateTime second = ahead - 1 <= MaxCatchUpSeconds ? m_lastEvaluated.addSeconds(1) : now;
    // Kept current before each call, so an evaluation that reads it sees where the tick is.
    for (; second <= now; second = second.addSeconds(1)) {
        m_lastEvaluated = second;
        m_evaluate(second);
    }
}

void SecondTicker::armForNextSecond()
{
    const auto intoSecond = static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1000);
    m_timer.start(1000 - intoSecond + BoundaryMarginMs);
}

} // namespace tavrin
