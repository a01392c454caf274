/*
 * Checks the logic behind the reminder pop-up without opening a window: moving through the queue,
 * snoozing, paging of wrapped text, the closing countdown and the status of a reminder.
 * PopupReminders works on a PopupQueue that the tests fill directly, and an arrival has to be
 * appended before it can be shown as the newest. Changes go through a writer, here a fake manager;
 * the queue is altered after the writer reports success. Positions, pages and title lines count
 * from 1 and are held within their range.
 */
#include "reminders/windows/PopupReminders.h"
#include "reminders/engine/firing/PopupQueue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tavrin;

namespace {

const DateTime Now = DateTime::fromParts(2026, 12, 14, 9, 30, 0);

// An advance of 1 marks the record as an advance notice, 0 as the reminder proper.
ReminderRecord Reminder(int32_t id, int32_t advance = 0)
{
    ReminderRecord reminder;
    reminder.id = id;
    reminder.txbt = QStringLiteral("提醒%1").arg(id);
    reminder.sftq = advance;
    return reminder;
}

// The manager as the pop-up writes to it: ids in gone are deleted.
struct FakeManager
{
    // Writes for these ids return 0 and record nothing, as if the reminder no longer existed.
    std::set<int32_t> gone;
    std::vector<std::pair<int32_t, DateTime>> snoozes;
    std::vector<std::pair<int32_t, int32_t>> statuses;

    // Returns the snooze function first and the status function second; both give 1 for written
    // and 0 for not. They capture this, so the manager must outlive the writer.
    PopupReminders::Writer writer()
    {
        return { [this](int32_t id, DateTime moment) {
                    if (gone.count(id))
                        return 0;
                    snoozes.emplace_back(id, moment);
                    return 1;
                },
            [this](int32_t id, int32_t mode) {
                if (gone.count(id))
                    return 0;
                statuses.emplace_back(id, mode);
                return 1;
            } };
    }
};

// Numbered from 1, so the text of a line tells its place when a page is checked.
QStringList Lines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("第%1行").arg(i);
    return lines;
}

} // namespace

TEST(PopupReminders, QueueAndPositionOverArrivalsAndPaging)
{
    // Each step: an arrival (id > 0), or a move to the previous (-1) or next (-2) reminder.
    struct Case
    {
        const char* what;
        std::vector<int> steps;
        // The position, a slash and the length of the queue, as the pop-up shows it.
        std::string count;
        int32_t shown;
    };
    const Case cases[] = {
        { "one arrival", { 1 }, "1/1", 1 },
        { "three arrivals show the third", { 1, 2, 3 }, "3/3", 3 },
        { "previous from the newest", { 1, 2, 3, -1 }, "2/3", 2 },
        { "previous twice", { 1, 2, 3, -1, -1 }, "1/3", 1 },
        { "previous at the first stays", { 1, 2, 3, -1, -1, -1 }, "1/3", 1 },
        { "next at the last stays", { 1, 2, 3, -2 }, "3/3", 3 },
        { "an arrival while paging back shows the newest", { 1, 2, -1, 3 }, "3/3", 3 },
        { "back and forth", { 1, 2, 3, -1, -1, -2 }, "2/3", 2 },
    };
    for (const Case& c : cases) {
        // A fresh queue for each case; it is declared before the pop-up that works on it.
        PopupQueue queue;
        PopupReminders popup(queue);
        for (const int step : c.steps) {
            if (step > 0) {
                // The arrival must be in the queue before ShowNewest() looks for it.
                queue.append(Reminder(step));
                popup.ShowNewest();
            } else {
                // May ask for a place outside the queue on purpose: 1 - 1 is 0 and has to stay at
                // 1, and 3 + 1 is 4 and has to stay at 3.
                popup.ShowAt(popup.position() + (step == -1 ? -1 : 1));
            }
        }
        EXPECT_EQ(popup.CountText().toStdString(), c.count) << c.what;
        EXPECT_EQ(popup.current().id, c.shown) << c.what;
    }
}

TEST(PopupReminders, SnoozesLeaveTheQueueAndShowTheNeighbour)
{
    struct Case
    {
        const char* what;
        int queued;
        // The position on display. Ids are handed out from 1 in queue order, so it is also the id
        // expected to be snoozed.
        int at;
        int64_t minutes;
        std::set<int32_t> gone;
        PopupReminders::Acknowledged outcome;
        std::string count; // afterwards, when the window stays
        int32_t shown;
    };
    using A = PopupReminders::Acknowledged;
    // The position is kept when an entry leaves, so the follower moves up: 1, 2, 3 without 2 is 1,
    // 3, and "2/2" shows 3. When the last one leaves, the position falls back to the new last
    // entry. With zero or negative minutes nothing is written and the queue stays whole.
    const Case cases[] = {
        { "the middle one of three", 3, 2, 5, {}, A::ShowNext, "2/2", 3 },
        { "the first one of three", 3, 1, 5, {}, A::ShowNext, "1/2", 2 },
        { "the last one of two", 2, 2, 5, {}, A::ShowNext, "1/1", 1 },
        { "the only one", 1, 1, 5, {}, A::Emptied, "", 0 },
        { "no minutes closes with the whole queue", 3, 2, 0, {}, A::Close, "2/3", 2 },
        { "negative minutes close too", 3, 2, -4, {}, A::Close, "2/3", 2 },
        { "a deleted reminder stays queued", 3, 2, 5, { 2 }, A::WriteFailed, "2/3", 2 },
    };
    for (const Case& c : cases) {
        PopupQueue queue;
        PopupReminders popup(queue);
        for (int id = 1; id <= c.queued; ++id)
            queue.append(Reminder(id));
        popup.ShowAt(c.at);
        FakeManager manager;
        manager.gone = c.gone;
        EXPECT_EQ(popup.Acknowledge(c.minutes, Now, manager.writer()), c.outcome) << c.what;
        // An empty queue has no current reminder to compare, so this case is checked apart.
        if (c.outcome == A::Emptied) {
            EXPECT_TRUE(popup.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(popup.CountText().toStdString(), c.count) << c.what;
            EXPECT_EQ(popup.current().id, c.shown) << c.what;
        }
        if (c.outcome == A::ShowNext || c.outcome == A::Emptied) {
            // Stops the test if nothing was written, since the next lines read the first entry.
            ASSERT_EQ(manager.snoozes.size(), 1u) << c.what;
            EXPECT_EQ(manager.snoozes[0].first, c.at) << c.what;
            EXPECT_EQ(manager.snoozes[0].second, Now.addSeconds(c.minutes * 60)) << c.what;
            // The reminder has left the queue by now, so its updated record is read from here:
            // xctx is 1 and txdate is the new moment, 5 minutes or 300 seconds after Now.
            EXPECT_EQ(popup.lastSnoozed().id, c.at) << c.what;
            EXPECT_EQ(popup.lastSnoozed().xctx, 1) << c.what;
            EXPECT_EQ(popup.lastSnoozed().txdate, Now.addSeconds(c.minutes * 60)) << c.what;
        } else {
            // Neither closing nor a failed write may leave a snooze behind.
            EXPECT_TRUE(manager.snoozes.empty()) << c.what;
        }
    }
}

TEST(PopupReminders, AnAdvanceNoticeIsNotSnoozed)
{
    PopupQueue queue;
    PopupReminders popup(queue);
    queue.append(Reminder(7, 1));
    popup.ShowNewest();
    FakeManager manager;
    // Refused before the writer is called, and the notice stays in the queue.
    EXPECT_EQ(popup.Acknowledge(5, Now, manager.writer()), PopupReminders::Acknowledged::AdvanceRefused);
    EXPECT_TRUE(manager.snoozes.empty());
    EXPECT_EQ(popup.length(), 1);
}

TEST(PopupReminders, PageCounts)
{
    // Ten lines fit on a page and a started page counts in full: 10 lines make 1 page and 11 make
    // 2. No lines still make one page.
    const std::pair<int, int> cases[] = { { 0, 1 }, { 1, 1 }, { 10, 1 }, { 11, 2 }, { 20, 2 }, { 21, 3 } };
    for (const auto& [lines, pages] : cases) {
        EXPECT_EQ(PopupReminders::PageCount(lines), pages) << lines << " lines";
    }
}

TEST(PopupReminders, TitleLinesAndPagesStayInRange)
{
    PopupQueue queue;
    PopupReminders popup(queue);
    queue.append(Reminder(1));
    popup.ShowNewest();
    // Two title lines and eleven body lines: page 1 takes ten, page 2 the last one.
    popup.SetWrapped({ QStringLiteral("一"), QStringLiteral("二") }, Lines(11));
    EXPECT_EQ(popup.pageCount(), 2);
    // A line break after the last line would make this 11.
    EXPECT_EQ(popup.PageText().split(QLatin1Char('\n')).size(), 10);
    popup.ShowPage(popup.page() + 1);
    EXPECT_EQ(popup.PageText(), QStringLiteral("第11行"));
    // Asks for page 3 of 2 and stays on 2; asking for page 0 below stays on 1.
    popup.ShowPage(popup.page() + 1);
    EXPECT_EQ(popup.page(), 2);
    popup.ShowPage(0);
    EXPECT_EQ(popup.page(), 1);
    // Beyond the second title line, so the second one is shown.
    popup.ShowTitleLine(3);
    EXPECT_EQ(popup.TitleLineText(), QStringLiteral("二"));

    // With nothing wrapped there is still one page and one title line, both empty, so page and
    // line never drop to 0.
    popup.SetWrapped({}, {});
    EXPECT_EQ(popup.pageCount(), 1);
    EXPECT_EQ(popup.PageText(), QString());
    popup.ShowTitleLine(2);
    EXPECT_EQ(popup.titleLine(), 1);
    EXPECT_EQ(popup.TitleLineText(), QString());
}

TEST(PopupReminders, SnoozeEntryTakesSixDigitsAndSaturates)
{
    // Up to six ASCII digits are accepted, nothing else: no sign, point, space or digit of another
    // script. The empty text passes as well, so the field can be cleared, and counts as 0 minutes.
    const std::pair<const char*, bool> texts[] = {
        { "", true },
        { "0", true },
        { "15", true },
        { "999999", true },
        { "1000000", false },
        { "-5", false },
        { "5.5", false },
        { "5 ", false },
        { "五", false },
        { "١", false },
    };
    for (const auto& [text, accepted] : texts) {
        EXPECT_EQ(PopupReminders::IsSnoozeText(QString::fromUtf8(text)), accepted) << text;
    }
    EXPECT_EQ(PopupReminders::SnoozeMinutes(QStringLiteral("")), 0);
    EXPECT_EQ(PopupReminders::SnoozeMinutes(QStringLiteral("60")), 60);
    EXPECT_EQ(PopupReminders::SnoozeMoment(Now, 5), Now.addSeconds(300));
    EXPECT_EQ(PopupReminders::SnoozeMoment(Now, 999999), Now.addSeconds(999999LL * 60));
    // The end is 90 seconds away and two minutes are 120, so the sum is cut to the latest moment.
    const DateTime nearEnd = DateTime::latest().addSeconds(-90);
    EXPECT_EQ(PopupReminders::SnoozeMoment(nearEnd, 2), DateTime::latest());
    // Minutes times 60 would overflow 64 bits here, so the limit has to take effect before the
    // multiplication.
    EXPECT_EQ(PopupReminders::SnoozeMoment(Now, INT64_MAX), DateTime::latest());
}

TEST(PopupReminders, CountdownAndTitle)
{
    PopupQueue queue;
    PopupReminders popup(queue);
    // Zero means no countdown: the title carries no number and a tick never reports the end.
    popup.StartCountdown(0);
    EXPECT_EQ(popup.TitleText(), QStringLiteral("提醒："));
    EXPECT_FALSE(popup.CountdownTick());

    popup.StartCountdown(3);
    EXPECT_EQ(popup.TitleText(), QStringLiteral("提醒：3"));
    EXPECT_FALSE(popup.CountdownTick());
    EXPECT_EQ(popup.TitleText(), QStringLiteral("提醒：2"));
    // One second is left of the first countdown when the next start replaces it.
    EXPECT_FALSE(popup.CountdownTick());
    // A later arrival starts again from its own seconds.
    popup.StartCountdown(2);
    EXPECT_FALSE(popup.CountdownTick());
    // The tick that goes from 1 to 0 returns true, and the number then disappears from the title.
    EXPECT_TRUE(popup.CountdownTick());
    EXPECT_EQ(popup.TitleText(), QStringLiteral("提醒："));
}

TEST(PopupReminders, StyleAndStatusFollowTheReminderOnDisplay)
{
    PopupQueue queue;
    PopupReminders popup(queue);
    ReminderRecord advance = Reminder(1, 1);
    // Amount and unit of the advance time; the style text joins them as 5分.
    advance.tqsy = 5;
    advance.tqdw = 7; // minutes
    queue.append(advance);
    queue.append(Reminder(2));
    // Shows the second reminder, which has no advance, so the plain style is expected first.
    popup.ShowNewest();
    EXPECT_EQ(popup.StyleText(), QStringLiteral("正式提醒"));
    popup.ShowAt(1);
    EXPECT_EQ(popup.StyleText(), QStringLiteral("提前提醒 (离正式提醒时间还有： 5分)"));

    FakeManager manager;
    // Applies to the reminder on display, position 1, and updates its queued record as well as the
    // manager.
    EXPECT_TRUE(popup.SetStatus(1, manager.writer()));
    EXPECT_EQ(queue.at(1).txzt, 1);
    EXPECT_TRUE(popup.SetStatus(0, manager.writer()));
    EXPECT_EQ(queue.at(1).txzt, 0);
    manager.gone = { 1 };
    // The write fails, so the queued status keeps its 0 instead of taking the 2.
    EXPECT_FALSE(popup.SetStatus(2, manager.writer()));
    EXPECT_EQ(queue.at(1).txzt, 0);
    // Two successful writes for id 1 in call order; the failed one is not among them.
    EXPECT_EQ(manager.statuses, (std::vector<std::pair<int32_t, int32_t>>{ { 1, 1 }, { 1, 0 } }));
}
