#include "CoreApplication.h"

#include "base/Clock.h"
#include "reminders/engine/firing/SecondTicker.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tavrin;

namespace {

const DateTime Start = DateTime::fromParts(2024, 3, 10, 9, 59, 50);

class SecondTickerTest : public ::testing::Test
{
protected:
    SecondTickerTest() { ticker.start(); }

    // The clock moves by `step` seconds, then the timer wakes.
    void wakeAfter(int64_t step)
    {
        clock.advance(step);
        ticker.wake();
    }

    // Offsets from Start of the seconds evaluated so far.
    std::vector<int64_t> evaluatedOffsets() const
    {
        std::vector<int64_t> offsets;
        for (DateTime s : evaluated)
            offsets.push_back(Start.secondsTo(s));
        return offsets;
    }

    QCoreApplication& app = firingtest::EnsureCoreApplication();
    ManualClock clock{Start};
    std::vector<DateTime> evaluated;
    SecondTicker ticker{clock, [this](DateTime second) { evaluated.push_back(second); }};
};

using Offsets = std::vector<int64_t>;

} // namespace

TEST_F(SecondTickerTest, EachSecondOnceFromTheSecondAfterTheStart)
{
    for (int i = 0; i < 3; ++i)
        wakeAfter(1);
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, 2, 3}));
    EXPECT_TRUE(ticker.isActive()) << "armed for the next boundary";
}

TEST_F(SecondTickerTest, AnEarlyWakeInTheSameSecondEvaluatesNothing)
{
    wakeAfter(1);
    wakeAfter(0);
    wakeAfter(1);
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, 2}));
}

TEST_F(SecondTickerTest, ASkippedSecondIsEvaluatedLateInOrder)
{
    wakeAfter(1);
    wakeAfter(2); // the timer slipped past one boundary
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, 2, 3}));
}

TEST_F(SecondTickerTest, GapsUpToTheCatchUpLimitAreMadeUp)
{
    wakeAfter(1 + SecondTicker::MaxCatchUpSeconds);
    Offsets expected;
    for (int64_t s = 1; s <= 1 + SecondTicker::MaxCatchUpSeconds; ++s)
        expected.push_back(s);
    EXPECT_EQ(evaluatedOffsets(), expected);
}

TEST_F(SecondTickerTest, ALongerGapIsNotMadeUp)
{
    wakeAfter(1);
    wakeAfter(2 + SecondTicker::MaxCatchUpSeconds); // suspended, or the clock set forward
    wakeAfter(1);
    const int64_t resumed = 3 + SecondTicker::MaxCatchUpSeconds;
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, resumed, resumed + 1}));
}

TEST_F(SecondTickerTest, ClockSetBackEvaluatesNothingTwice)
{
    for (int i = 0; i < 10; ++i)
        wakeAfter(1);
    wakeAfter(-30);
    for (int i = 0; i < 40; ++i)
        wakeAfter(1);

    const Offsets seen = evaluatedOffsets();
    Offsets expected;
    for (int64_t s = 1; s <= 20; ++s)
        expected.push_back(s);
    EXPECT_EQ(seen, expected) << "seconds 1 to 10 once, then on from 11 when the clock has caught up";
}

TEST_F(SecondTickerTest, ClockSetBackByAnHourWaitsItOut)
{
    wakeAfter(1);
    wakeAfter(-3600); // the end of summer time
    for (int i = 0; i < 3600; ++i)
        wakeAfter(1);
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1}));
    wakeAfter(1);
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, 2}));
}

TEST_F(SecondTickerTest, AFarSetBackStartsOverFromTheNewTime)
{
    wakeAfter(1);
    wakeAfter(-(SecondTicker::MaxWaitBackSeconds + 2));
    wakeAfter(1);
    const int64_t after = -SecondTicker::MaxWaitBackSeconds - 1;
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, after, after + 1}));
}
