/*
 * Checks the countdown that ends in a shutdown, log-off or restart, one tick standing for one
 * second. Starting it opens the window through the view, ticks count down to the system action,
 * and closing the window cancels whatever is still running. The open window also acts as a lock: a
 * new start is refused until windowClosed() has been called, even when the action has already been
 * carried out. Each test builds its own rig, so no countdown or force flag carries over.
 */
#include "CountdownRig.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace tavrin;
using tavrin::firingtest::CountdownRig;

namespace {

struct MappingCase
{
    CountdownAction action;
    bool force;
    const char* call;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of MappingCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const MappingCase& c, std::ostream* os)
{
    *os << c.call;
}

class CountdownMappingTest : public ::testing::TestWithParam<MappingCase>
{
};

} // namespace

// Countdown numbers (1 shut down, 2 log off, 3 restart) differ from the system action
// numbers; the call at 0 must still be the right one, with the force flag as given.
TEST_P(CountdownMappingTest, ReachingZeroCallsTheMatchingActionOnce)
{
    const MappingCase c = GetParam();
    CountdownRig rig;
    // start() reports whether the countdown was accepted; if it was refused, the checks below
    // would mean nothing.
    ASSERT_TRUE(rig.countdown.start(c.action, 30, c.force));

    rig.tick(29);
    EXPECT_TRUE(rig.platform.calls().isEmpty()) << "one second early";
    // 30 less 29 ticks leaves 1, so the action must still be waiting.
    EXPECT_EQ(rig.countdown.secondsLeft(), 1);

    rig.tick(1);
    EXPECT_EQ(rig.platform.calls(), QStringList{QString::fromLatin1(c.call)});
    // Counting ends in the same tick that makes the call.
    EXPECT_FALSE(rig.countdown.isCounting());

    // The window closes itself only on its own next tick; a late 关机时钟 tick must not
    // ask a second time.
    rig.tick(3);
    EXPECT_EQ(rig.platform.calls().size(), 1);
}

// Covers all three actions with and without force.
INSTANTIATE_TEST_SUITE_P(Actions, CountdownMappingTest,
                         ::testing::Values(MappingCase{CountdownAction::ShutDown, true, "powerOff force"},
                                           MappingCase{CountdownAction::ShutDown, false, "powerOff"},
                                           MappingCase{CountdownAction::LogOff, false, "logOff"},
                                           MappingCase{CountdownAction::LogOff, true, "logOff force"},
                                           MappingCase{CountdownAction::Restart, false, "reboot"},
                                           MappingCase{CountdownAction::Restart, true, "reboot force"}),
                         [](const ::testing::TestParamInfo<MappingCase>& p) {
                             // GoogleTest allows letters, digits and underscores in a test name,
                             // so the space is replaced: "powerOff force" becomes powerOff_force.
                             // The names must also differ from one another.
                             return QString::fromLatin1(p.param.call).replace(' ', '_').toStdString();
                         });

TEST(ShutdownCountdownTest, OpensTheWindowWithActionAndSeconds)
{
    CountdownRig rig;
    rig.countdown.start(CountdownAction::Restart, 45, false);
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_EQ(rig.view.shownAction, CountdownAction::Restart);
    EXPECT_EQ(rig.view.shownSeconds, 45);
    EXPECT_TRUE(rig.countdown.isWindowOpen());
    EXPECT_TRUE(rig.countdown.isCounting());
}

TEST(ShutdownCountdownTest, ClosingTheWindowBeforeZeroCancels)
{
    CountdownRig rig;
    rig.countdown.start(CountdownAction::ShutDown, 30, true);
    rig.tick(10);
    rig.countdown.windowClosed();
    // Just 20 seconds were left, so 40 ticks would run well past zero if closing had not
    // cancelled.
    rig.tick(40);
    EXPECT_TRUE(rig.platform.calls().isEmpty());
    EXPECT_FALSE(rig.countdown.isCounting());
    EXPECT_FALSE(rig.countdown.isWindowOpen());
}

TEST(ShutdownCountdownTest, ASecondCountdownWhileTheWindowIsOpenIsIgnored)
{
    CountdownRig rig;
    rig.countdown.start(CountdownAction::ShutDown, 30, true);
    rig.tick(5);

    // The refusal must leave action, remaining seconds and force flag of the running countdown as
    // they were: 30 less 5 ticks is 25.
    EXPECT_FALSE(rig.countdown.start(CountdownAction::Restart, 10, false));
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_EQ(rig.countdown.action(), CountdownAction::ShutDown);
    EXPECT_EQ(rig.countdown.secondsLeft(), 25);
    EXPECT_TRUE(rig.countdown.forceFlag());

    rig.tick(25);
    EXPECT_EQ(rig.platform.calls(), QStringList{"powerOff force"});
}

TEST(ShutdownCountdownTest, StillRefusedAfterFinishingUntilTheWindowCloses)
{
    CountdownRig rig;
    rig.countdown.start(CountdownAction::LogOff, 2, false);
    // The action has run and nothing is counting, but the window has not reported that it closed.
    rig.tick(2);
    EXPECT_FALSE(rig.countdown.start(CountdownAction::ShutDown, 5, true));

    rig.countdown.windowClosed();
    EXPECT_TRUE(rig.countdown.start(CountdownAction::ShutDown, 5, true));
    // Two accepted starts opened the window; the refused one in between did not.
    EXPECT_EQ(rig.view.opened, 2);
}

TEST(ShutdownCountdownTest, ForceFlagIsThatOfTheLastCountdown)
{
    CountdownRig rig;
    EXPECT_FALSE(rig.countdown.forceFlag()) << "off until a countdown has run";
    rig.countdown.start(CountdownAction::ShutDown, 20, true);
    // Ends the countdown so that the next start is accepted and can change the flag.
    rig.countdown.windowClosed();
    EXPECT_TRUE(rig.countdown.forceFlag()) << "kept after the countdown ends";
    rig.countdown.start(CountdownAction::ShutDown, 20, false);
    EXPECT_FALSE(rig.countdown.forceFlag());
}

TEST(ShutdownCountdownTest, ZeroSecondsRunsOnTheFirstTick)
{
    CountdownRig rig;
    rig.countdown.start(CountdownAction::Restart, 0, true);
    // Starting with 0 does not act by itself; the call waits for a tick.
    EXPECT_TRUE(rig.platform.calls().isEmpty());
    rig.tick(1);
    EXPECT_EQ(rig.platform.calls(), QStringList{"reboot force"});
}
