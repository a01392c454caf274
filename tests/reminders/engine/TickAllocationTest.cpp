/*
 * Runs the due computation for fifty seconds in a row over a cache in which nothing is due, and
 * requires the allocation count to stand still. A first run outside the measured span takes the
 * one-time costs, and a last check proves that the counter works at all.
 */
#include "AllocationCounter.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

using K = RecordBuilder;
namespace Kind = ReminderKind;

// One reminder of every kind and cyclic unit, some with notices and ranges, none due at 10:00:00.
ReminderList Cache()
{
    ReminderList cache;
    const DateTime start = At(2024, 3, 1, 9, 0, 7);
    // Three reminders for each of nine kinds, nine cyclic ones and two daily ones make 38 in all.
    for (int32_t kind = 0; kind <= 8; ++kind) {
        cache.append(K(kind, start).week("2-4").notWeek("1-7").month(3).day(5).lunarYear(2024));
        cache.append(K(kind, start).week("3").month(3).day(31).advance(2, TimeUnit::Hour).plannedAdvance(start, 2));
        cache.append(K(kind, start).day(30).range(At(2024, 3, 20, 9, 0, 7)));
    }
    for (int32_t unit = 0; unit <= 8; ++unit) {
        cache.append(K(Kind::Cyclic, start).cycle(7, unit).advance(1, TimeUnit::Day).plannedAdvance(start, 1));
    }
    cache.append(K(Kind::Daily, start).snooze(At(2024, 3, 5, 11, 0, 0)));
    cache.append(K(Kind::Daily, start).paused());
    return cache;
}

TEST(TickAllocationTest, RemindersThatAreNotDueCostNoAllocation)
{
    ReminderList cache = Cache();
    ReminderList due;
    RecordingWriter writer;
    // Reserved up front, so that growth of the recorder's own list would not be counted.
    writer.writes.reserve(8);
    DueComputation(At(2024, 3, 5, 10, 0, 0), writer).run(cache, due); // first run may detach
    ASSERT_TRUE(due.isEmpty());
    const int64_t before = test::AllocationCount();
    for (int second = 1; second <= 50; ++second) {
        // A new computation is built for each second from 10:00:01 to 10:00:50, so its
        // construction is measured too.
        DueComputation(At(2024, 3, 5, 10, 0, second), writer).run(cache, due);
    }
    EXPECT_TRUE(due.isEmpty());
    EXPECT_EQ(test::AllocationCount() - before, 0);

    // The counter does see Qt's own allocations.
    const int64_t probe = test::AllocationCount();
    // A string of 100 characters needs heap memory. Without this check, a counter that never moved
    // would let the test pass.
    const QString text(100, u'x');
    EXPECT_GT(test::AllocationCount(), probe) << text.size();
}

} // namespace
} // namespace tavrin
