#include "ManagerFiringRig.h"

#include "reminders/engine/firing/SecondTicker.h"

#include <gtest/gtest.h>

using namespace tavrin;
using tavrin::firingtest::ManagerFiringRig;

namespace {

const DateTime Start = DateTime::fromParts(2024, 6, 3, 8, 59, 58);

class ManagerFiringTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(rig.openStore()); }

    ManualClock wall{Start};
    ManagerFiringRig rig{wall};
    SecondTicker ticker{wall, [this](DateTime second) { rig.runSecond(second); }};
};

} // namespace

// The timer slipped past 09:00:00; the late wake still evaluates that second with the
// manager seeing 09:00:00, so the once reminder set for it fires.
TEST_F(ManagerFiringTest, AReminderInASkippedSecondStillFires)
{
    const int32_t id = rig.addReminder(ReminderKind::Once, DateTime::fromParts(2024, 6, 3, 9, 0, 0));
    ticker.start();
    wall.advance(3);
    ticker.wake();

    ASSERT_EQ(rig.popup.queue.size(), 1);
    EXPECT_EQ(rig.popup.queue.newest().id, id);
    EXPECT_EQ(rig.windows, (QStringList{QStringLiteral("list replace %1").arg(id), "popup open " + QString::number(id),
                                        "list redraw"}))
        << "the once reminder has passed: its list entry is refreshed";
    EXPECT_EQ(rig.tickClock.now(), wall.now()) << "outside a tick the manager sees the wall clock";
}

TEST_F(ManagerFiringTest, ASecondIsNeverEvaluatedTwice)
{
    rig.addReminder(ReminderKind::Once, DateTime::fromParts(2024, 6, 3, 9, 0, 0));
    ticker.start();
    for (int i = 0; i < 5; ++i) {
        wall.advance(1);
        ticker.wake();
    }
    wall.advance(-4); // back to 08:59:59: 09:00:00 comes round again
    for (int i = 0; i < 5; ++i) {
        wall.advance(1);
        ticker.wake();
    }
    EXPECT_EQ(rig.popup.queue.size(), 1);
}
