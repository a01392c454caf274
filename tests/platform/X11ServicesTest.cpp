/*
 * Runs the pointer, input activity and monitor control classes against an Xvfb server, with
 * xdotool supplying the input. The fixture holds two connections: one is handed to the classes
 * under test, the other asks the server for its state independently. The last test gives the same
 * classes a connection that could not be opened.
 */
#include "VirtualDisplay.h"

#include "platform/X11Connection.h"
#include "platform/X11InputActivity.h"
#include "platform/X11MonitorControl.h"

#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

class X11ServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.isUp()) << "Xvfb did not start";
        ASSERT_TRUE(connection.isOpen()) << "display " << display.name().constData();
    }

    // The X server's own view: is the screen blanked (DPMS off, or the screen saver on)?
    bool screenBlanked()
    {
        // Being a second connection, it sees only what has reached the server, not a request still
        // waiting in the first connection's buffer.
        Display* probe = probeConnection.display();
        int eventBase = 0;
        int errorBase = 0;
        if (DPMSQueryExtension(probe, &eventBase, &errorBase) && DPMSCapable(probe)) {
            CARD16 level = 0;
            BOOL enabled = False;
            DPMSInfo(probe, &level, &enabled);
            // The standby and suspend levels do not count as blanked.
            return enabled && level == DPMSModeOff;
        }
        // Reached only when DPMS is missing or the display is not capable of it.
        XScreenSaverInfo* info = XScreenSaverAllocInfo();
        XScreenSaverQueryInfo(probe, DefaultRootWindow(probe), info);
        const bool on = info->state == ScreenSaverOn;
        XFree(info);
        return on;
    }

    // The order matters: the connections need the display's name when they are built, and they are
    // destroyed before the server is stopped.
    VirtualDisplay display;
    X11Connection connection{display.name()};
    X11Connection probeConnection{display.name()};
};

} // namespace

TEST_F(X11ServicesTest, PointerPositionFollowsThePointer)
{
    X11InputActivity input(connection);
    // --sync makes xdotool wait until the pointer has moved, so no sleep is needed before the
    // query.
    ASSERT_TRUE(display.xdotool({"mousemove", "--sync", "123", "45"}));
    EXPECT_EQ(input.pointerPosition(), QPoint(123, 45));
    ASSERT_TRUE(display.xdotool({"mousemove", "--sync", "600", "400"}));
    EXPECT_EQ(input.pointerPosition(), QPoint(600, 400));
}

TEST_F(X11ServicesTest, AKeyPressBetweenTwoQueriesCounts)
{
    X11InputActivity input(connection);
    // This answer is ignored; the call only starts the span that the next query covers.
    input.inputSinceLastQuery();
    QThread::msleep(300);
    EXPECT_FALSE(input.inputSinceLastQuery()) << "nothing happened";

    QThread::msleep(300);
    ASSERT_TRUE(display.xdotool({"key", "a"})); // pressed and released before the next query
    // The key is up again by now, so looking at the currently pressed keys alone would miss it.
    EXPECT_TRUE(input.inputSinceLastQuery());

    QThread::msleep(300);
    EXPECT_FALSE(input.inputSinceLastQuery()) << "reported once";
}

TEST_F(X11ServicesTest, AHeldKeyOrButtonCountsAtEveryQuery)
{
    X11InputActivity input(connection);
    input.inputSinceLastQuery();
    // Shift stays down after xdotool has ended, so each of the three queries has to report it.
    ASSERT_TRUE(display.xdotool({"keydown", "shift"}));
    for (int i = 0; i < 3; ++i) {
        QThread::msleep(200);
        EXPECT_TRUE(input.inputSinceLastQuery());
    }
    ASSERT_TRUE(display.xdotool({"keyup", "shift", "mousedown", "1"}));
    QThread::msleep(200);
    // Takes up the key release and the button press, so that the next query can be true only
    // because the button is still held.
    input.inputSinceLastQuery();
    QThread::msleep(200);
    EXPECT_TRUE(input.inputSinceLastQuery()) << "button 1 held";
    ASSERT_TRUE(display.xdotool({"mouseup", "1"}));
    // Takes up the release, so that the last query covers a quiet span.
    input.inputSinceLastQuery();
    QThread::msleep(300);
    EXPECT_FALSE(input.inputSinceLastQuery());
}

TEST_F(X11ServicesTest, MonitorOffBlanksTheScreenUntilInput)
{
    X11MonitorControl monitor(connection);
    ASSERT_FALSE(screenBlanked());
    monitor.turnOff();
    EXPECT_TRUE(screenBlanked());
    ASSERT_TRUE(display.xdotool({"mousemove", "--sync", "10", "10"}));
    EXPECT_FALSE(screenBlanked()) << "input wakes the screen";
}

TEST(X11WithoutServerTest, NothingCountsAsIdleAndNothingBreaks)
{
    X11Connection none(":9999");
    ASSERT_FALSE(none.isOpen());
    X11InputActivity input(none);
    X11MonitorControl monitor(none);
    // Without a server, input is reported at each query, so a caller never takes the user for
    // idle.
    EXPECT_TRUE(input.inputSinceLastQuery());
    EXPECT_TRUE(input.inputSinceLastQuery());
    EXPECT_EQ(input.pointerPosition(), QPoint());
    // There is no result to check; the call only has to return.
    monitor.turnOff();
}
