/*
 * Checks the queue of reminders waiting in the popup: its order, removal, the independence of its
 * copies and the limits of its positions. Positions run from 1 to size(), and 0 stands for no
 * position.
 */
#include "reminders/engine/firing/PopupQueue.h"

#include <gtest/gtest.h>

using namespace tavrin;

namespace {

ReminderRecord Reminder(int32_t id)
{
    ReminderRecord r;
    r.id = id;
    // The title contains the id, so a test can tell from the text alone whose record it holds.
    r.txbt = QStringLiteral("提醒 %1").arg(id);
    return r;
}

QList<int32_t> Ids(const PopupQueue& queue)
{
    QList<int32_t> ids;
    for (int p = 1; p <= queue.size(); ++p)
        ids.append(queue.at(p).id);
    return ids;
}

} // namespace

TEST(PopupQueueTest, PositionsCountFromOneOldestFirst)
{
    PopupQueue queue;
    for (int32_t id : {7, 3, 9})
        queue.append(Reminder(id));
    EXPECT_EQ(Ids(queue), (QList<int32_t>{7, 3, 9}));
    EXPECT_EQ(queue.newest().id, 9);
}

TEST(PopupQueueTest, RemovingInTheMiddleClosesTheGapAndIgnoresBadPositions)
{
    PopupQueue queue;
    for (int32_t id : {1, 2, 3})
        queue.append(Reminder(id));
    // With three entries, 0 and 4 lie just outside the valid positions and change nothing. Only
    // position 2 is removed, which leaves 1 and 3.
    queue.removeAt(0);
    queue.removeAt(4);
    queue.removeAt(2);
    EXPECT_EQ(Ids(queue), (QList<int32_t>{1, 3}));
}

TEST(PopupQueueTest, QueuedCopiesAreIndependent)
{
    PopupQueue queue;
    ReminderRecord original = Reminder(5);
    queue.append(original);
    // at() gives access to the queued record itself, so these writes change the queue's copy in
    // place.
    queue.at(1).xctx = 1;
    queue.at(1).txbt = QStringLiteral("改过");
    EXPECT_EQ(original.xctx, 0);
    EXPECT_EQ(original.txbt, QStringLiteral("提醒 5"));
}

TEST(PopupQueueTest, ClampPosition)
{
    PopupQueue queue;
    // An empty queue has no valid position, so the result is 0 whatever is asked for.
    EXPECT_EQ(queue.clampPosition(3), 0);
    for (int32_t id : {1, 2, 3})
        queue.append(Reminder(id));
    const int cases[][2] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(queue.clampPosition(c[0]), c[1]) << c[0];
}
