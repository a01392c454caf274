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

    static std::vector<int64_t> offsets(const std::vector<DateTime>& seconds)
    {
        std::vector<int64_t> out;
        for (DateTime s : seconds)
            out.push_back(Start.secondsTo(s));
        return out;
    }
    // Offsets from Start of the seconds evaluated for the first time so far.
    std::vector<int64_t> evaluatedOffsets() const { return offsets(evaluated); }
    // And of those handed on again after the clock was set back.
    std::vector<int64_t> againOffsets() const { return offsets(again); }

    QCoreApplication& app = firingtest::EnsureCoreApplication();
    ManualClock clock{Start};
    std::vector<DateTime> evaluated;
    std::vector<DateTime> again;
    SecondTicker ticker{clock, [this](DateTime second, SecondTicker::Pass pass) {
                            (pass == SecondTicker::Pass::First ? evaluated : again).push_back(second);
                        }};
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
    Offsets seenAgain;
    for (int64_t s = -20; s <= 10; ++s)
        seenAgain.push_back(s);
    EXPECT_EQ(againOffsets(), seenAgain) << "the waited-out seconds are handed on again, once each";
}

TEST_F(SecondTickerTest, WhileWaitingOutASetBackEachSecondComesAgainOnce)
{
    wakeAfter(1);
    wakeAfter(1);
    wakeAfter(-3);  // offset -1
    wakeAfter(0);   // an early wake
    wakeAfter(2);   // offset 1: the timer slipped, offset 0 is made up
    wakeAfter(1);   // offset 2: again
    wakeAfter(1);   // offset 3: first
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1, 2, 3}));
    EXPECT_EQ(againOffsets(), (Offsets{-1, 0, 1, 2}));
}

// The wake-up is timed on the clock the seconds are read from: 3 ms after its next boundary.
TEST_F(SecondTickerTest, ArmsForTheNextBoundaryOfItsOwnClock)
{
    for (const int into : {0, 400, 997, 999}) {
        clock.setMillisecondsIntoSecond(into);
        wakeAfter(1);
        EXPECT_EQ(ticker.armedIntervalMs(), 1000 - into + 3) << into << " ms into the second";
    }
}

// The wall clock turns to the next second together with its milliseconds: just after the
// boundary it never still shows the second before.
TEST(SystemClockTest, TheSecondTurnsOverWithTheMilliseconds)
{
    const SystemClock wall;
    for (int boundaries = 0; boundaries < 2; ++boundaries) {
        const DateTime before = wall.now();
        int previous = wall.millisecondsIntoSecond();
        for (;;) {
            const int into = wall.millisecondsIntoSecond();
            const DateTime now = wall.now();
            if (into < previous) {
                ASSERT_GT(now, before) << "read " << into << " ms into the new second";
                break;
            }
            previous = into;
        }
    }
}

TEST_F(SecondTickerTest, ClockSetBackByAnHourWaitsItOut)
{
    wakeAfter(1);
    wakeAfter(-3600); // the end of summer time
    for (int i = 0; i < 3600; ++i)
        wakeAfter(1);
    EXPECT_EQ(evaluatedOffsets(), (Offsets{1}));
    EXPECT_EQ(againOffsets().size(), 3601u);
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
