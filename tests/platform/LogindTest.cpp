#include "GuiApplication.h"
#include "PrivateBus.h"
#include "StandInLogind.h"

#include "platform/Logind.h"
#include "platform/LogindPowerControl.h"
#include "platform/LogindSessionControl.h"
#include "platform/standin/StandInMonitorControl.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SystemActions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

// A private bus on which a stand-in logind answers, and the program's logind services
// talking to it over a connection of their own.
class LogindTest : public ::testing::Test
{
protected:
    void startLogind(bool knowsSkipInhibitors)
    {
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
        manager = std::make_unique<StandInLogindManager>(calls, knowsSkipInhibitors);
        session = std::make_unique<StandInLogindSession>(calls);
        // The objects are registered before the service name is claimed, so whoever sees the name
        // also finds them. Registering does not pass ownership: the fixture's pointers have to
        // keep both objects alive.
        QDBusConnection service = bus.connect(QStringLiteral("logind"));
        ASSERT_TRUE(service.registerObject(QString(logind::ManagerPath), manager.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerObject(QString(logind::OwnSessionPath), session.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QString(logind::Service)));
        QDBusConnection program = bus.connect(QStringLiteral("program"));
        ASSERT_TRUE(program.isConnected());
        // The controls get a function rather than a connection, which lets the fixture count how
        // often they ask for the bus.
        const auto connect = [this, program] {
            ++busConnections;
            return program;
        };
        power = std::make_unique<LogindPowerControl>(connect);
        sessionControl = std::make_unique<LogindSessionControl>(connect);
        actions = std::make_unique<SystemActions>(*power, *sessionControl, monitor);
    }

    bool waitForCalls(qsizetype n)
    {
        return WaitUntil([&] { return calls.size() >= n; });
    }

    QGuiApplication& app = EnsureGuiApplication();
    PrivateBus bus;
    QStringList calls;
    int busConnections = 0;
    // Keeps the monitor's calls out of the list that the tests compare.
    PlatformCallLog otherCalls;
    StandInMonitorControl monitor{otherCalls};
    std::unique_ptr<StandInLogindManager> manager;
    std::unique_ptr<StandInLogindSession> session;
    std::unique_ptr<LogindPowerControl> power;
    std::unique_ptr<LogindSessionControl> sessionControl;
    std::unique_ptr<SystemActions> actions;
};

} // namespace

TEST_F(LogindTest, ForcedCountdownReachingZeroPowersOffIgnoringInhibitors)
{
    startLogind(true);
    ShutdownCountdown countdown(*actions);
    // The count goes 3, 2, 1 over the first two ticks, and only the third tick reaches zero and
    // acts.
    countdown.start(CountdownAction::ShutDown, 3, true);
    countdown.tick();
    countdown.tick();
    // Gives a call sent too early the chance to arrive; without it the list would be empty in any
    // case.
    QCoreApplication::processEvents();
    EXPECT_TRUE(calls.isEmpty());

    countdown.tick();
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(calls, QStringList{"PowerOffWithFlags flags=0x10"});
}

TEST_F(LogindTest, OlderLogindGetsTheInteractiveCallInstead)
{
    // Without the calls with flags, a forced action must fall back to the older method and ask for
    // the interactive form.
    startLogind(false);
    actions->run(SystemAction::ShutDown, true);
    actions->run(SystemAction::Restart, true);
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(calls, (QStringList{"PowerOff interactive", "Reboot interactive"}));
}

TEST_F(LogindTest, UnforcedActionsRespectInhibitors)
{
    startLogind(true);
    actions->run(SystemAction::ShutDown, false);
    ASSERT_TRUE(waitForCalls(1));
    actions->run(SystemAction::Restart, false);
    ASSERT_TRUE(waitForCalls(2));
    // The same restart, now forced, must change from the quiet call to the one with flags.
    actions->run(SystemAction::Restart, true);
    ASSERT_TRUE(waitForCalls(3));
    EXPECT_EQ(calls, (QStringList{"PowerOff quiet", "Reboot quiet", "RebootWithFlags flags=0x10"}));
}

TEST_F(LogindTest, LogOffEndsAndLockLocksTheOwnSession)
{
    startLogind(true);
    actions->run(SystemAction::LogOff, false);
    ASSERT_TRUE(waitForCalls(1));
    actions->lockComputer();
    ASSERT_TRUE(waitForCalls(2));
    // Forcing makes no difference to a log off: both variants end in the same Terminate call.
    actions->run(SystemAction::LogOff, true);
    ASSERT_TRUE(waitForCalls(3));
    EXPECT_EQ(calls, (QStringList{"Session.Terminate", "Session.Lock", "Session.Terminate"}));
}

// Most runs never take an action: the bus is asked for at the first one, once a control.
TEST_F(LogindTest, TheBusIsOnlyAskedForAtTheFirstAction)
{
    startLogind(true);
    EXPECT_EQ(busConnections, 0);
    actions->run(SystemAction::ShutDown, false);
    actions->lockComputer();
    ASSERT_TRUE(waitForCalls(2));
    actions->run(SystemAction::Restart, false);
    actions->lockComputer();
    ASSERT_TRUE(waitForCalls(4));
    // Four actions but two connections: shutdown and restart share the power control's, and the
    // two locks share the session control's.
    EXPECT_EQ(busConnections, 2);
}
