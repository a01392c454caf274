/*
 * Checks the two-way mapping between integer codes and the Chinese labels for reminder kinds,
 * tasks, cycle units, advance units, time units and count modes. Where both directions exist, one
 * loop turns each code into its label and back, so the order of the list is the numbering under
 * test. The remaining checks pin the fallbacks, which differ by lookup: some reject unknown input
 * with -1 or an empty string, others settle on a default.
 */
#include "reminders/engine/ReminderNames.h"
#include "reminders/engine/ReminderRecord.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(ReminderNamesTest, KindNamesRoundTripAndLunarShortFormsAreOutputOnly)
{
    const QStringList longNames = {u"一次"_qs, u"每天"_qs, u"每周"_qs, u"每月"_qs, u"每年"_qs,
                                   u"循环"_qs, u"农历(一次)"_qs, u"农历(每月)"_qs, u"农历(每年)"_qs};
    // The list index doubles as the stored code, so reordering the labels changes what the test
    // demands.
    for (int32_t code = 0; code < 9; ++code) {
        EXPECT_EQ(KindName(code), longNames[code]);
        EXPECT_EQ(KindCode(longNames[code]), code);
    }
    // The short form changes the lunar kinds only: 农历(每年) becomes *每年, while 循环 stays as it is.
    EXPECT_EQ(KindName(ReminderKind::Cyclic, true), u"循环"_qs);
    EXPECT_EQ(KindName(ReminderKind::LunarOnce, true), u"*一次"_qs);
    EXPECT_EQ(KindName(ReminderKind::LunarMonthly, true), u"*每月"_qs);
    EXPECT_EQ(KindName(ReminderKind::LunarYearly, true), u"*每年"_qs);
    // Short forms cannot be parsed back, so text that must be read again needs the long name.
    EXPECT_EQ(KindCode(u"*每年"), -1);
    EXPECT_EQ(KindCode(u""), -1);
    EXPECT_EQ(KindName(9), QString());
    EXPECT_EQ(KindName(-1, true), QString());
}

TEST(ReminderNamesTest, TaskNamesRoundTrip)
{
    const QStringList names = {u"提醒"_qs, u"关机"_qs, u"注销"_qs, u"重启"_qs, u"关闭显示器"_qs, u"锁定计算机"_qs};
    for (int32_t code = 0; code < 6; ++code) {
        EXPECT_EQ(TaskName(code), names[code]);
        EXPECT_EQ(TaskCode(names[code]), code);
    }
    // Matching is exact; one trailing space is enough to get -1.
    EXPECT_EQ(TaskCode(u"关机 "), -1);
    EXPECT_EQ(TaskName(6), QString());
}

TEST(ReminderNamesTest, CycleUnitsRoundTripAndUnknownNameIsSeconds)
{
    const QStringList names = {u"秒"_qs, u"分"_qs, u"时"_qs, u"天"_qs, u"周"_qs, u"月"_qs, u"年"_qs, u"号~"_qs, u"分~"_qs};
    for (int32_t code = 0; code < 9; ++code) {
        EXPECT_EQ(CycleUnitName(code), names[code]);
        EXPECT_EQ(CycleUnitCode(names[code]), code);
    }
    // An unknown unit gives 0, the same code as 秒, so callers cannot tell the two apart.
    EXPECT_EQ(CycleUnitCode(u"小时"), 0);
    EXPECT_EQ(CycleUnitName(9), QString());
}

TEST(ReminderNamesTest, AdvanceAndTimeUnits)
{
    EXPECT_EQ(AdvanceUnitCode(u"分"), TimeUnit::Minute);
    EXPECT_EQ(AdvanceUnitCode(u"时"), TimeUnit::Hour);
    EXPECT_EQ(AdvanceUnitCode(u"天"), TimeUnit::Day);
    // 秒 is no advance unit here and falls back to Day, just like empty text.
    EXPECT_EQ(AdvanceUnitCode(u"秒"), TimeUnit::Day);
    EXPECT_EQ(AdvanceUnitCode(u""), TimeUnit::Day);

    const QStringList names = {u"年"_qs, u"季"_qs, u"月"_qs, u"周"_qs, u"天"_qs, u"时"_qs, u"分"_qs, u"秒"_qs};
    for (int32_t code = 1; code <= 8; ++code) {
        // These codes start at 1, hence the shift by one: code 1 is 年, code 8 is 秒, and 0 has no
        // name.
        EXPECT_EQ(TimeUnitName(code), names[code - 1]);
    }
    EXPECT_EQ(TimeUnitName(0), QString());
    EXPECT_EQ(TimeUnitName(9), QString());
}

TEST(ReminderNamesTest, CountModes)
{
    EXPECT_EQ(CountModeCode(u"次~"), CountMode::Stored);
    EXPECT_EQ(CountModeCode(u"次"), CountMode::InMemory);
    // Only the full 次~ selects Stored; a lone ~ does not.
    EXPECT_EQ(CountModeCode(u"~"), CountMode::InMemory);
    EXPECT_EQ(CountModeName(1), u"次~"_qs);
    EXPECT_EQ(CountModeName(0), u"次"_qs);
    EXPECT_EQ(CountModeName(7), u"次"_qs);
}

} // namespace
} // namespace tavrin
