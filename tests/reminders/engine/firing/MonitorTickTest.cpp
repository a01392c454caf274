#include "CountdownRig.h"

#include "reminders/engine/firing/MonitorTick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace tavrin;
using tavrin::firingtest::CountdownRig;

namespace {

constexpr int64_t Minute = 60 * 1000;

MonitorSettings TimedShutdownAfter(int minutes)
{
    MonitorSettings s;
    s.timedShutdown = true;
    s.timedShutdownMinutes = minutes;
    return s;
}

// The kind is passed on as given, so tests can also use values outside the known range.
MonitorSettings IdleAction(int minutes, int kind)
{
    MonitorSettings s;
    s.idleAction = true;
    s.idleMinutes = minutes;
    s.idleActionKind = kind;
    return s;
}

class MonitorTickTest : public ::testing::Test
{
protected:
    void useSettings(const MonitorSettings& s) { monitor.setSettings(s); }

    // n seconds of 监视时钟 with the pointer and keys left alone.
    void runIdle(int64_t n)
    {
        // No clock is involved: the idle time is the number of runs, so 60 calls make an idle
        // minute.
        for (int64_t i = 0; i < n; ++i)
            monitor.run();
    }

    // The rig has to come first: members are built in the order they are declared, and the monitor
    // is handed parts of the rig.
    CountdownRig rig;
    MonitorTick monitor{rig.platform.upTime, rig.platform.input, rig.countdown, rig.actions, MonitorSettings{}};
};

} // namespace

TEST_F(MonitorTickTest, TimedShutdownStartsOnceTheUpTimeIsReached)
{
    useSettings(TimedShutdownAfter(120));
    // 7,199,999 ms is one short of 120 minutes. Only whole minutes count, so this is 119 and still
    // below the limit.
    rig.platform.upTime.milliseconds = 120 * Minute - 1;
    monitor.run();
    EXPECT_EQ(rig.view.opened, 0) << "119 minutes and 59.999 seconds count as 119 minutes";

    rig.platform.upTime.milliseconds = 120 * Minute;
    monitor.run();
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_EQ(rig.countdown.action(), CountdownAction::ShutDown);
    EXPECT_EQ(rig.countdown.secondsLeft(), 20);
    EXPECT_TRUE(rig.countdown.forceFlag());

    // The 20 seconds have to run out before the power goes off, and the force flag is passed on to
    // the platform.
    rig.tick(20);
    EXPECT_EQ(rig.platform.calls(), QStringList{"powerOff force"});
}

TEST_F(MonitorTickTest, TimedShutdownOnlyOncePerRun)
{
    useSettings(TimedShutdownAfter(1));
    rig.platform.upTime.milliseconds = 5 * Minute;
    monitor.run();
    // Closing the window also frees the countdown. A second start would therefore be accepted and
    // seen as a second opening, so the 600 runs below do test the done flag.
    rig.countdown.windowClosed(); // the user cancels
    for (int i = 0; i < 600; ++i) {
        rig.platform.upTime.milliseconds += 1000;
        monitor.run();
    }
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_TRUE(monitor.timedShutdownDone());
}

TEST_F(MonitorTickTest, TimedShutdownCountsAsDoneWhenAnotherCountdownIsOpen)
{
    // This start opens the view, so the one opening expected at the end is the restart's own.
    rig.countdown.start(CountdownAction::Restart, 60, false);
    useSettings(TimedShutdownAfter(1));
    rig.platform.upTime.milliseconds = 2 * Minute;
    monitor.run();
    EXPECT_TRUE(monitor.timedShutdownDone());
    EXPECT_EQ(rig.countdown.action(), CountdownAction::Restart);

    // With the countdown free again, a shutdown that was merely put off would open it on the next
    // run.
    rig.countdown.windowClosed();
    monitor.run();
    EXPECT_EQ(rig.view.opened, 1) << "the timed shutdown does not come back later";
}

TEST_F(MonitorTickTest, ChangingTheTimedShutdownLetsItTriggerAgain)
{
    useSettings(TimedShutdownAfter(60));
    rig.platform.upTime.milliseconds = 61 * Minute;
    monitor.run();
    rig.countdown.windowClosed();

    // The minutes stay at 60 and only an idle setting differs, so the shutdown that has already
    // run stays done.
    MonitorSettings unrelatedChange = TimedShutdownAfter(60);
    unrelatedChange.idleActionKind = 4;
    useSettings(unrelatedChange);
    monitor.run();
    EXPECT_EQ(rig.view.opened, 1) << "saving other settings keeps it done";

    // New minutes clear the done state, but the up time is still 61 minutes and has to reach 90
    // first.
    useSettings(TimedShutdownAfter(90));
    monitor.run();
    EXPECT_EQ(rig.view.opened, 1) << "not before the new time";
    rig.platform.upTime.milliseconds = 90 * Minute;
    monitor.run();
    EXPECT_EQ(rig.view.opened, 2);
}

TEST_F(MonitorTickTest, TimedShutdownOffDoesNothing)
{
    MonitorSettings s = TimedShutdownAfter(1);
    s.timedShutdown = false;
    useSettings(s);
    rig.platform.upTime.milliseconds = 600 * Minute;
    monitor.run();
    EXPECT_EQ(rig.view.opened, 0);
    EXPECT_FALSE(monitor.timedShutdownDone());
}

TEST_F(MonitorTickTest, IdleActionOncePerIdlePeriod)
{
    useSettings(IdleAction(10, 3));
    // 599 idle seconds do nothing; the 600th reaches the ten minutes and switches the monitor off.
    runIdle(10 * 60 - 1);
    EXPECT_TRUE(rig.platform.calls().isEmpty());
    runIdle(1);
    EXPECT_EQ(rig.platform.calls(), QStringList{"monitorOff"});
    // Three more hours bring no second call: the action belongs to the moment the limit is
    // reached, not to every second beyond it.
    runIdle(3 * 3600);
    EXPECT_EQ(rig.platform.calls().size(), 1) << "the count runs on past the limit";

    rig.platform.input.pointer = {5, 7};
    // The run that notices the moved pointer sets the count to 0 and does not count itself, so a
    // full 600 runs are needed again.
    monitor.run();
    EXPECT_EQ(monitor.idleSeconds(), 0);
    runIdle(10 * 60);
    EXPECT_EQ(rig.platform.calls(), (QStringList{"monitorOff", "monitorOff"})) << "a new idle period";
}

TEST_F(MonitorTickTest, KeyPressesAndHeldKeysKeepTheComputerBusy)
{
    useSettings(IdleAction(1, 4));
    runIdle(50);
    rig.platform.input.keyPressed = true;
    monitor.run();
    EXPECT_EQ(monitor.idleSeconds(), 0);
    // 50 and 59 runs would add up to 109, well past the limit of 60. No lock yet shows that the
    // key press restarted the count.
    runIdle(59);
    EXPECT_TRUE(rig.platform.calls().isEmpty());

    rig.platform.input.keyHeld = true;
    runIdle(200);
    EXPECT_EQ(monitor.idleSeconds(), 0);
    // A held key has to be released by the test, while a key press counts for one reading only:
    // keyPressed is never set back, yet these 60 runs reach the limit.
    rig.platform.input.keyHeld = false;
    runIdle(60);
    EXPECT_EQ(rig.platform.calls(), QStringList{"lock"});
}

namespace {

// One idle action and what it should lead to. Exactly one of the two texts is filled in, and that
// choice decides which path the test checks.
struct IdleKindCase
{
    int kind;
    const char* expectedAfterCountdown; // empty: acts at once
    const char* immediate;
};

// GoogleTest finds this by argument type and uses it to show the parameter in its messages;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const IdleKindCase& c, std::ostream* os)
{
    *os << "dzjcys " << c.kind;
}

// Adds the parameter to the existing fixture, so TEST_P can use the same rig and helpers.
class IdleKindTest : public MonitorTickTest, public ::testing::WithParamInterface<IdleKindCase>
{
};

} // namespace

TEST_P(IdleKindTest, IdleActionByKind)
{
    const IdleKindCase c = GetParam();
    useSettings(IdleAction(2, c.kind));
    runIdle(120);
    // The first character is tested: an empty text starts with its terminating zero, which counts
    // as false.
    if (*c.immediate) {
        EXPECT_EQ(rig.view.opened, 0);
        EXPECT_EQ(rig.platform.calls(), QStringList{c.immediate});
        return;
    }
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_EQ(rig.countdown.secondsLeft(), 20);
    EXPECT_TRUE(rig.countdown.forceFlag());
    rig.tick(20);
    EXPECT_EQ(rig.platform.calls(), QStringList{c.expectedAfterCountdown});
}

// Kinds 0 to 2 go through the countdown, 3 and 4 act at once. -1 and 9 stand for unknown values on
// either side, which lock the computer as 4 does.
INSTANTIATE_TEST_SUITE_P(Kinds, IdleKindTest,
                         ::testing::Values(IdleKindCase{0, "powerOff force", ""},
                                           IdleKindCase{1, "logOff force", ""},
                                           IdleKindCase{2, "reboot force", ""},
                                           IdleKindCase{3, "", "monitorOff"},
                                           IdleKindCase{4, "", "lock"},
                                           IdleKindCase{-1, "", "lock"},
                                           IdleKindCase{9, "", "lock"}),
                         [](const ::testing::TestParamInfo<IdleKindCase>& p) {
                             // Test names may not contain a minus sign, so -1 becomes kindMinus1
                             // and 9 becomes kind9.
                             const int kind = p.param.kind;
                             return (kind < 0 ? "kindMinus" : "kind") + std::to_string(kind < 0 ? -kind : kind);
                         });

TEST_F(MonitorTickTest, IdleCountdownIsIgnoredWhileAnotherIsOpen)
{
    useSettings(IdleAction(1, 0));
    // A log-off with 500 seconds to go is open when the idle minute ends. The shutdown of kind 0
    // must neither replace it nor open the view again.
    rig.countdown.start(CountdownAction::LogOff, 500, false);
    runIdle(60);
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_EQ(rig.countdown.action(), CountdownAction::LogOff);
}

TEST_F(MonitorTickTest, NoIdleActionWhenSwitchedOffOrWithoutMinutes)
{
    MonitorSettings off = IdleAction(1, 3);
    off.idleAction = false;
    useSettings(off);
    runIdle(120);
    EXPECT_EQ(monitor.idleSeconds(), 0) << "not counted while switched off";

    // Zero minutes means no action, not an action at once: the seconds are counted up to 120, but
    // nothing is called.
    useSettings(IdleAction(0, 3));
    runIdle(120);
    EXPECT_EQ(monitor.idleSeconds(), 120);
    EXPECT_TRUE(rig.platform.calls().isEmpty());
}
