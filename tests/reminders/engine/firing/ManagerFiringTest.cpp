#include "ManagerFiringRig.h"

#include "reminders/engine/firing/SecondTicker.h"

#include <gtest/gtest.h>

#include <vector>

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
    SecondTicker ticker{wall, [this](DateTime second, SecondTicker::Pass pass) { rig.onSecond(second, pass); }};

    // The wall clock moves on by one second and the ticker wakes, `seconds` times.
    void walk(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            wall.advance(1);
            ticker.wake();
        }
    }

    std::vector<int32_t> queuedIds() const
    {
        std::vector<int32_t> ids;
        for (int i = 1; i <= rig.popup.queue.size(); ++i)
            ids.push_back(rig.popup.queue.at(i).id);
        return ids;
    }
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

// The clock set back an hour: while the ticker waits out the hour again, a snooze set and a
// reminder saved meanwhile still fire, once, and what had its turn does not fire again.
TEST_F(ManagerFiringTest, AfterTheClockIsSetBackNewSnoozesAndRemindersStillFire)
{
    const int32_t daily = rig.addReminder(ReminderKind::Daily, DateTime::fromParts(2024, 6, 3, 9, 0, 0));
    ticker.start();
    walk(32); // to 09:00:30; the daily reminder fires at 09:00:00
    ASSERT_EQ(queuedIds(), std::vector<int32_t>{daily});

    wall.advance(-3600); // 08:00:30
    ticker.wake();
    walk(570); // 08:10:00
    ASSERT_EQ(rig.manager.SetNextTime(daily, 1, DateTime::fromParts(2024, 6, 3, 8, 15, 0)), 1);
    walk(600); // 08:20:00
    const int32_t once = rig.addReminder(ReminderKind::Once, DateTime::fromParts(2024, 6, 3, 8, 30, 0));
    walk(2470); // 09:01:10

    EXPECT_EQ(queuedIds(), (std::vector<int32_t>{daily, daily, once}))
        << "the snooze at 08:15:00 and the new reminder at 08:30:00; 09:00:00 not again";
    EXPECT_EQ(rig.manager.cache()[0].xctx, 0) << "the snooze fired and was cleared, not dropped as overdue";
    EXPECT_EQ(ticker.lastEvaluated(), DateTime::fromParts(2024, 6, 3, 9, 1, 10));
}
