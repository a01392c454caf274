// Ctrl+F9 through a key grab on an X server of the test's own.
#include "VirtualDisplay.h"

#include "platform/X11HotKey.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace tavrin;
using namespace tavrin::platformtest;

namespace {

// Runs the event loop until the count is reached; a busy machine may take a while.
bool WaitForCount(const int& count, int expected)
{
    // Thirty seconds is the limit for a press that never comes; a press that arrives ends the wait
    // at once.
    QDeadlineTimer deadline(30000);
    // The count is taken by reference, so a handler run inside processEvents changes the value
    // this condition reads.
    while (count < expected && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return count >= expected;
}

// Spends a full 300 ms in the event loop, since a press that must not come gives nothing to wait
// for. Without it the count would be compared before an unwanted press could be delivered.
void Settle()
{
    QDeadlineTimer deadline(300);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class X11HotKeyTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests never run against a
    // display that is not up.
    void SetUp() override { ASSERT_TRUE(display.isUp()) << "Xvfb did not start"; }

    VirtualDisplay display;
};

} // namespace

TEST_F(X11HotKeyTest, CtrlF9IsCaughtWhateverTheLockKeysAndOtherKeysAreNot)
{
    X11HotKey hotKey(display.name());
    ASSERT_TRUE(hotKey.registerKey());
    int presses = 0;
    QObject::connect(&hotKey, &X11HotKey::pressed, [&presses] { ++presses; });

    ASSERT_TRUE(display.xdotool({"key", "ctrl+F9"}));
    EXPECT_TRUE(WaitForCount(presses, 1));
    // Num Lock on: still the same combination.
    ASSERT_TRUE(display.xdotool({"key", "Num_Lock"}));
    ASSERT_TRUE(display.xdotool({"key", "ctrl+F9"}));
    EXPECT_TRUE(WaitForCount(presses, 2));
    // Num Lock is switched off again, so the keys below are tried without a lock modifier.
    ASSERT_TRUE(display.xdotool({"key", "Num_Lock"}));

    // Each of these two lacks one half of the combination, so the count has to stay at the 2
    // reached above.
    ASSERT_TRUE(display.xdotool({"key", "F9"}));
    ASSERT_TRUE(display.xdotool({"key", "ctrl+F8"}));
    Settle();
    EXPECT_EQ(presses, 2);
}

TEST_F(X11HotKeyTest, ACombinationHeldByAnotherProgramIsRefusedAndAReleasedOneTakenBack)
{
    X11HotKey first(display.name());
    ASSERT_TRUE(first.registerKey());
    X11HotKey second(display.name());
    EXPECT_FALSE(second.registerKey());
    EXPECT_FALSE(second.isRegistered());

    // The first object still exists at this point: giving up the key is enough to free it for the
    // second.
    first.unregisterKey();
    EXPECT_TRUE(second.registerKey());
    int presses = 0;
    QObject::connect(&second, &X11HotKey::pressed, [&presses] { ++presses; });
    ASSERT_TRUE(display.xdotool({"key", "ctrl+F9"}));
    EXPECT_TRUE(WaitForCount(presses, 1));
}

TEST(X11HotKey, WithoutAnXServerNothingIsRegistered)
{
    X11HotKey hotKey(":93171");
    EXPECT_FALSE(hotKey.registerKey());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
