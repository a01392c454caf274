/*
 * Checks which day is shown and how it is titled, with the current moment passed in by hand so
 * that nothing depends on the real clock. The first test walks one object through a table of
 * steps, each starting from the day the last one left; the second moves the clock under a chosen
 * day.
 */
#include "EngineTestSupport.h"

#include "reminders/engine/ShownDay.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrin {
namespace {

TEST(ShownDayTest, StepsAndTitlesAcrossTheYearEnd)
{
    const DateTime now = At(2024, 12, 31, 15, 20);
    ShownDay day(now);
    EXPECT_EQ(day.Title(now), QStringLiteral("今天提醒"));
    // The order matters, as the steps share one object. ShowRelativeToToday counts from now and
    // not from the shown day: with 2 January shown, -1 gives 30 December. A picked 23:59 is cut to
    // the start of its day.
    const struct
    {
        const char* step;
        std::function<void()> run;
        DateTime shown;
        const char16_t* title;
    } steps[] = {
        { ">", [&] { day.Step(1); }, At(2025, 1, 1), u"明天提醒" },
        { ">", [&] { day.Step(1); }, At(2025, 1, 2), u"2025-01-02" },
        { "昨天", [&] { day.ShowRelativeToToday(now, -1); }, At(2024, 12, 30), u"昨天提醒" },
        { "<", [&] { day.Step(-1); }, At(2024, 12, 29), u"2024-12-29" },
        { "今天", [&] { day.ShowRelativeToToday(now, 0); }, At(2024, 12, 31), u"今天提醒" },
        { "picked", [&] { day.Show(At(2025, 2, 28, 23, 59)); }, At(2025, 2, 28), u"2025-02-28" },
    };
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(day.Date(), s.shown) << s.step;
        // The title also depends on now: 29 December is two days before the 31st, so it gets a
        // plain date.
        EXPECT_EQ(day.Title(now), QString::fromUtf16(s.title)) << s.step;
    }
}

TEST(ShownDayTest, FollowsADateChangeWheneverItIsNoticed)
{
    ShownDay day(At(2024, 3, 1, 23, 59, 58));
    day.Step(5);
    EXPECT_FALSE(day.FollowDateChange(At(2024, 3, 1, 23, 59, 59)));
    EXPECT_EQ(day.Date(), At(2024, 3, 6));
    // The midnight second itself was missed (a busy or suspended machine).
    EXPECT_TRUE(day.FollowDateChange(At(2024, 3, 2, 0, 0, 3)));
    // The view jumps to the new today: from 6 March to 2 March, not on to the 7th.
    EXPECT_EQ(day.Date(), At(2024, 3, 2));
    day.Step(-3);
    EXPECT_FALSE(day.FollowDateChange(At(2024, 3, 2, 0, 0, 4)));
    // 2024 is a leap year, so three days back from 2 March is 28 February.
    EXPECT_EQ(day.Date(), At(2024, 2, 28));
    // Waking days later, or the clock set back.
    EXPECT_TRUE(day.FollowDateChange(At(2024, 3, 9, 10)));
    EXPECT_EQ(day.Date(), At(2024, 3, 9));
    EXPECT_TRUE(day.FollowDateChange(At(2024, 3, 8, 10)));
    EXPECT_EQ(day.Date(), At(2024, 3, 8));
}

} // namespace
} // namespace tavrin
