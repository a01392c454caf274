/*
 * Runs the engine's rule functions on tables of worked cases and compares the answers exactly.
 * RecordBuilder makes each reminder record, which converts to a ReminderRecord when a case stores
 * it, and the moment to judge it at is passed in explicitly, so results never depend on the real
 * time. The earlier tests cover the arithmetic, field reading and lunar steps; the later ones
 * cover advance planning, display states and the list of a day. Where a rule has to agree with
 * real firings, a TickWalk feeds chosen moments to the due computation and its recorded firings
 * are compared with the expected days or moments.
 */
#include "EngineTestSupport.h"

#include "reminders/engine/AdvanceTime.h"
#include "reminders/engine/CycleIntervalLimit.h"
#include "reminders/engine/DayList.h"
#include "reminders/engine/LunarOccurrence.h"
#include "reminders/engine/ReminderRules.h"
#include "reminders/engine/ReminderState.h"
#include "reminders/engine/UnitArithmetic.h"

#include "calendar/LunarCalendar.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace tavrin {
namespace {

using K = RecordBuilder;
namespace Kind = ReminderKind;

// Turns a lunar date into the solar DateTime at h o'clock, so expectations can be written in lunar
// terms. The date must exist, because value() is called without a check. With leap set, month 2 of
// 2023 means the leap month: day 1 at hour 9 is 22 March 2023 09:00.
DateTime Lunar(int y, int m, int d, bool leap, int h = 0)
{
    return LunarCalendar::LunarToSolar(LunarDate{y, m, d, leap}).value().addSeconds(h * 3600);
}

// The count is a minus b in units, and for calendar units it counts boundaries crossed, not full
// spans: two seconds across New Year make one year. Hours, minutes and seconds differ when a is
// the earlier moment, where the result is one lower than the boundary count: 10:00:00 against
// 10:00:05 gives -6, not -5. Weeks do not have this extra step, as Saturday against the next
// Sunday gives -1.
TEST(UnitArithmeticTest, UnitsBetweenCountsAsTheCyclicKindNeeds)
{
    struct Case
    {
        DateTime a;
        DateTime b;
        int32_t unit;
        int64_t expected;
    };
    const Case cases[] = {
        {At(2024, 1, 1, 0, 0, 1), At(2023, 12, 31, 23, 59, 59), TimeUnit::Year, 1},
        {At(2024, 4, 1), At(2024, 3, 31), TimeUnit::Quarter, 1},
        {At(2024, 3, 1), At(2024, 1, 31), TimeUnit::Month, 2},
        {At(2024, 3, 3), At(2024, 3, 2), TimeUnit::Week, 1},   // Sunday after Saturday: a new week
        {At(2024, 3, 2), At(2024, 3, 3), TimeUnit::Week, -1},
        {At(2024, 3, 9), At(2024, 3, 3), TimeUnit::Week, 0},   // Sunday to Saturday of one week
        {At(2024, 3, 17), At(2024, 3, 3), TimeUnit::Week, 2},
        {At(2024, 3, 5, 0, 0, 1), At(2024, 3, 4, 23, 59, 59), TimeUnit::Day, 1},
        {At(2024, 3, 5, 10, 59, 59), At(2024, 3, 5, 10, 0, 0), TimeUnit::Hour, 0},
        {At(2024, 3, 5, 11, 0, 0), At(2024, 3, 5, 10, 59, 59), TimeUnit::Hour, 1},
        {At(2024, 3, 5, 9, 59, 59), At(2024, 3, 5, 10, 0, 0), TimeUnit::Hour, -2},
        {At(2024, 3, 5, 9, 5, 20), At(2024, 3, 5, 9, 0, 20), TimeUnit::Minute, 5},
        {At(2024, 3, 5, 8, 56, 20), At(2024, 3, 5, 9, 0, 20), TimeUnit::Minute, -5},
        {At(2024, 3, 5, 10, 0, 5), At(2024, 3, 5, 10, 0, 0), TimeUnit::Second, 5},
        {At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 10, 0, 5), TimeUnit::Second, -6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitsBetween(c.a, c.b, c.unit), c.expected)
            << FormatDateTime(c.a, 0).toStdString() << " - " << FormatDateTime(c.b, 0).toStdString() << " unit " << c.unit;
    }
}

// Month, quarter and year steps keep the day of the month and the time, and shorten the day only
// when the target month lacks it: 30 November plus a quarter lands in February 2025, so the 28th.
// Weeks and minutes are fixed spans and simply cross month and day borders: 00:01 minus 3 minutes
// is 23:58 the day before.
TEST(UnitArithmeticTest, AddingCalendarUnitsClampsTheDay)
{
    EXPECT_EQ(AddUnits(At(2024, 1, 31, 8), TimeUnit::Month, 1), At(2024, 2, 29, 8));
    EXPECT_EQ(AddUnits(At(2024, 2, 29, 8), TimeUnit::Year, 1), At(2025, 2, 28, 8));
    EXPECT_EQ(AddUnits(At(2024, 11, 30), TimeUnit::Quarter, 1), At(2025, 2, 28));
    EXPECT_EQ(AddUnits(At(2024, 3, 5), TimeUnit::Week, -1), At(2024, 2, 27));
    EXPECT_EQ(AddUnits(At(2024, 3, 5, 0, 1, 0), TimeUnit::Minute, -3), At(2024, 3, 4, 23, 58, 0));
}

// However far a step goes, the result stays inside the calendar range, at its nearer end.
TEST(UnitArithmeticTest, StepsPastTheCalendarRangeStopAtItsEnds)
{
    // The largest int64_t overflows on nearly any further arithmetic, and huge / 12 + 1 is the
    // smallest count whose product with 12 no longer fits, which catches a year step turned into
    // months by plain multiplication. 2^40 overflows nothing, but even as seconds it is over
    // 34,000 years and so past the range.
    constexpr int64_t huge = std::numeric_limits<int64_t>::max();
    // Walking the units with ++ relies on the TimeUnit values from Year to Second being
    // consecutive.
    for (int32_t unit = TimeUnit::Year; unit <= TimeUnit::Second; ++unit) {
        for (const int64_t n : {int64_t{1} << 40, huge, huge / 12 + 1}) {
            EXPECT_EQ(AddUnits(At(2024, 3, 5), unit, n), DateTime::latest()) << "unit " << unit << " n " << n;
            EXPECT_EQ(AddUnits(At(2024, 3, 5), unit, -n), DateTime::earliest()) << "unit " << unit << " n " << -n;
        }
    }
    // These pairs sit on either side of the limits. 2024 + 7975 is 9999, the last year, and one
    // more year stops at latest(). Going back, 2023 * 12 + 2 months lead from March 2024 to
    // January of year 1, and one more month stops at earliest().
    EXPECT_EQ(At(2024, 3, 5, 9).addYears(7975), At(9999, 3, 5, 9));
    EXPECT_EQ(At(2024, 3, 5, 9).addYears(7976), DateTime::latest());
    EXPECT_EQ(At(2024, 3, 5, 9).addMonths(-(2023 * 12 + 2)), At(1, 1, 5, 9));
    EXPECT_EQ(At(2024, 3, 5, 9).addMonths(-(2023 * 12 + 3)), DateTime::earliest());
    EXPECT_EQ(FormatDateTime(DateTime::latest(), 0), u"9999-12-31 23:59:59"_qs);
    EXPECT_EQ(DateTime::earliest(), At(1, 1, 1));
}

// The editor's refusal of intervals one step of which would leave the calendar range.
TEST(CycleIntervalLimitTest, IntervalsBeyondTheCalendarRangeAreRefused)
{
    // Each limit is the longest step that fits between 0001-01-01 and 9999-12-31: 9998 years, 9998
    // * 12 + 11 = 119987 months, 3652058 days, 3652058 / 7 = 521722 whole weeks, and 3652058 * 24
    // + 23 = 87649415 hours. In minutes the span would be above five thousand million, so the
    // 32-bit maximum is the limit there. The message is the refusal of the limit plus one.
    const struct {
        int32_t unit;
        int64_t largest;
        const char* message;
    } cases[] = {
        {CycleUnit::Year, 9998, "重复时间不能大于 9998年！"},
        {CycleUnit::Month, 119987, "重复时间不能大于 119987月！"},
        {CycleUnit::Week, 521722, "重复时间不能大于 521722周！"},
        {CycleUnit::Day, 3652058, "重复时间不能大于 3652058天！"},
        {CycleUnit::Hour, 87649415, "重复时间不能大于 87649415时！"},
        {CycleUnit::Minute, 2147483647, "重复时间不能大于 2147483647分！"},
        {CycleUnit::MinuteFromLoad, 2147483647, "重复时间不能大于 2147483647分~！"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaxCycleInterval(c.unit), c.largest) << c.unit;
        EXPECT_TRUE(CycleIntervalRefusal(c.largest, c.unit).isEmpty()) << c.unit;
        // The field is int64_t so that this sum is still exact for minutes, where it is 2147483648
        // and would overflow an int32_t.
        EXPECT_EQ(CycleIntervalRefusal(c.largest + 1, c.unit), QString::fromUtf8(c.message)) << c.unit;
    }
    // The largest yearly interval still fires, once, at its start.
    TickWalk w(ReminderList{K(Kind::Cyclic, At(2001, 1, 1, 9)).cycle(9998, CycleUnit::Year).advance(1, TimeUnit::Day)
                                .plannedAdvance(At(2000, 12, 31, 9), 1)});
    // Ticks five seconds around 09:00 on each day from 30 December to 2 January. The expected
    // result is the notice one day ahead and then the start itself, each once although several
    // neighbouring seconds are tried. The plan was set by hand on the record because TickWalk only
    // stores the list it is given and plans nothing up front.
    w.daily(At(2000, 12, 30), 4, 9, 0, 0);
    EXPECT_EQ(w.fired, (std::vector<DateTime>{At(2000, 12, 31, 9), At(2001, 1, 1, 9)}));
}

// A number is read from the front of the text: leading blanks are skipped, a fraction is dropped,
// and a text that is empty or starts with something else gives 0. Callers therefore cannot tell a
// stored 0 from an unreadable field.
TEST(ReminderRulesTest, FieldsReadAsTheStoredTextsHoldThem)
{
    EXPECT_EQ(FieldNumber(u"15"), 15);
    EXPECT_EQ(FieldNumber(u" 7"), 7);
    EXPECT_EQ(FieldNumber(u"2.9"), 2);
    EXPECT_EQ(FieldNumber(u"-3"), -3);
    EXPECT_EQ(FieldNumber(u""), 0);
    EXPECT_EQ(FieldNumber(u"x1"), 0);
    // The text is a list of days joined by dashes, not a span: "1-7" names Sunday (1) and Saturday
    // (7), which is why the planning test below uses it to exclude a weekend.
    EXPECT_TRUE(WeekdayListed(u"1-7", 7));
    EXPECT_TRUE(WeekdayListed(u"3", 3));
    EXPECT_FALSE(WeekdayListed(u"3", 4));
    // Entries are compared whole. A search for the character 1 inside "13" would wrongly find
    // Sunday.
    EXPECT_FALSE(WeekdayListed(u"13", 1));
    EXPECT_FALSE(WeekdayListed(u"", 1));
}

// A leap month follows the ordinary month of the same number, so in 2023 the order is 2, leap 2,
// 3. From month 12 the step moves to month 1 of the next year. A leap month the year does not
// have, such as leap 3 in 2023, has no matching day.
TEST(LunarOccurrenceTest, NextLunarMonthPassesThroughTheLeapMonthOnce)
{
    const auto next = [](LunarMonth m) {
        const LunarMonth n = NextLunarMonth(m);
        return std::tuple(n.year, n.month, n.leap);
    };
    EXPECT_EQ(next({2023, 2, false}), std::tuple(2023, 2, true));
    EXPECT_EQ(next({2023, 2, true}), std::tuple(2023, 3, false));
    EXPECT_EQ(next({2023, 12, false}), std::tuple(2024, 1, false));
    EXPECT_FALSE(LunarMatchDay({2023, 3, true}, 1).has_value());
    EXPECT_EQ(LunarMatchDay({2023, 2, true}, 1), At(2023, 3, 22));
}

// The plan is the next occurrence minus the notice period, moved on to the first notice that is
// still ahead. For 10 March 10:00 with two days of notice, asking on 8 March at 15:00 finds that
// day's notice gone and answers 9 March 10:00 with one left. A one-time reminder already passed
// still gets the full plan counted from its own moment.
TEST(AdvanceTimeTest, PlansTheFirstNoticeBeforeTheNextOccurrence)
{
    struct Case
    {
        const char* what;
        ReminderRecord record;
        DateTime now;
        DateTime moment;
        // Counts the notices still to give, the planned one included. It is 0 when the next
        // occurrence lies after the date range, although a moment is still worked out: a range
        // ending 10 March at 09:00, asked at 10:00, gives 11 March 08:00 with 0 left.
        int32_t unitsLeft;
    };
    // The rows cover places where the next occurrence is easy to get wrong. A window from 22:00 to
    // 01:00 every 45 minutes runs 22:00, 22:45, 23:30, 00:15, 01:00, so at 00:05 the next firing
    // belongs to the evening before and its notice is due at 00:10; at 01:01 the window has closed
    // and the plan moves to 21:55. A yearly reminder in leap month 2 has to wait from 2023 until
    // 2042.
    const Case cases[] = {
        {"once, before the period", K(Kind::Once, At(2024, 3, 10, 10)).advance(2, TimeUnit::Day), At(2024, 3, 1),
         At(2024, 3, 8, 10), 2},
        {"once, inside the period", K(Kind::Once, At(2024, 3, 10, 10)).advance(2, TimeUnit::Day), At(2024, 3, 8, 15),
         At(2024, 3, 9, 10), 1},
        {"once, passed", K(Kind::Once, At(2024, 3, 10, 10)).advance(2, TimeUnit::Day), At(2024, 3, 11),
         At(2024, 3, 8, 10), 2},
        {"daily over an excluded weekend", K(Kind::Daily, At(2024, 3, 1, 10)).notWeek("1-7").advance(1, TimeUnit::Hour),
         At(2024, 3, 8, 11), At(2024, 3, 11, 9), 1},
        {"weekly, today's time has passed", K(Kind::Weekly, At(2024, 3, 5, 9)).week("3").advance(1, TimeUnit::Day),
         At(2024, 3, 5, 9, 0, 1), At(2024, 3, 11, 9), 1},
        {"monthly on the 31st in February", K(Kind::Monthly, At(2024, 1, 31, 7)).day(31).advance(2, TimeUnit::Day),
         At(2024, 2, 10), At(2024, 2, 27, 7), 2},
        {"yearly on 29 February, next year", K(Kind::Yearly, At(2024, 2, 29, 12)).month(2).day(29).advance(1, TimeUnit::Day),
         At(2024, 3, 1), At(2025, 2, 27, 12), 1},
        {"cyclic minutes", K(Kind::Cyclic, At(2024, 3, 5, 9)).cycle(10, CycleUnit::Minute).advance(3, TimeUnit::Minute),
         At(2024, 3, 5, 9, 1), At(2024, 3, 5, 9, 7), 3},
        {"cyclic window, after closing",
         K(Kind::Cyclic, At(2024, 3, 5, 9)).cycle(30, CycleUnit::Minute).windowEnd(At(2024, 3, 5, 12)).advance(5, TimeUnit::Minute),
         At(2024, 3, 5, 12, 10), At(2024, 3, 6, 8, 55), 5},
        {"cyclic months from the 31st", K(Kind::Cyclic, At(2024, 1, 31, 8)).cycle(1, CycleUnit::Month).advance(1, TimeUnit::Day),
         At(2024, 2, 15), At(2024, 2, 28, 8), 1},
        {"cyclic weeks keep the weekday", K(Kind::Cyclic, At(2024, 3, 5, 8)).cycle(2, CycleUnit::Week).advance(1, TimeUnit::Day),
         At(2024, 3, 6), At(2024, 3, 18, 8), 1},
        {"lunar yearly leap month, this year", K(Kind::LunarYearly, At(2023, 3, 22, 9)).month(2).day(1).leapMonth().advance(1, TimeUnit::Day),
         At(2023, 1, 1), At(2023, 3, 21, 9), 1},
        {"lunar yearly leap month, next year that has it",
         K(Kind::LunarYearly, At(2023, 3, 22, 9)).month(2).day(1).leapMonth().advance(1, TimeUnit::Day), At(2023, 4, 1),
         Lunar(2042, 2, 1, true, 9).addDays(-1), 1},
        {"lunar monthly from the leap month goes to the next month",
         K(Kind::LunarMonthly, At(2023, 3, 22, 9)).day(1).advance(1, TimeUnit::Day), At(2023, 3, 23),
         Lunar(2023, 3, 1, false, 9).addDays(-1), 1},
        {"monthly fires on txdays, not on the day of its start",
         K(Kind::Monthly, At(2024, 3, 20, 9)).day(5).advance(5, TimeUnit::Minute), At(2024, 3, 20, 8),
         At(2024, 4, 5, 8, 55), 5},
        {"yearly fires on txmonth and txdays", K(Kind::Yearly, At(2024, 1, 10, 9)).month(3).day(15).advance(2, TimeUnit::Day),
         At(2024, 1, 10, 8), At(2024, 3, 13, 9), 2},
        {"daily waits for its date range", K(Kind::Daily, At(2024, 3, 20, 9)).range(At(2024, 3, 30, 9)).advance(1, TimeUnit::Hour),
         At(2024, 3, 1), At(2024, 3, 20, 8), 1},
        {"daily after its date range: no notices left", K(Kind::Daily, At(2024, 3, 1, 9)).range(At(2024, 3, 10, 9)).advance(1, TimeUnit::Hour),
         At(2024, 3, 10, 10), At(2024, 3, 11, 8), 0},
        {"cyclic window past midnight, after midnight",
         K(Kind::Cyclic, At(2024, 3, 5, 22)).cycle(45, CycleUnit::Minute).windowEnd(At(2024, 3, 9, 1)).advance(5, TimeUnit::Minute),
         At(2024, 3, 6, 0, 5), At(2024, 3, 6, 0, 10), 5},
        {"cyclic window past midnight, after closing",
         K(Kind::Cyclic, At(2024, 3, 5, 22)).cycle(45, CycleUnit::Minute).windowEnd(At(2024, 3, 9, 1)).advance(5, TimeUnit::Minute),
         At(2024, 3, 6, 1, 1), At(2024, 3, 6, 21, 55), 5},
    };
    for (const Case& c : cases) {
        const AdvancePlan plan = AdvanceTime(c.record, c.now);
        EXPECT_EQ(plan.moment, c.moment) << c.what;
        EXPECT_EQ(plan.unitsLeft, c.unitsLeft) << c.what;
    }
}

// With the current moment in 2050 no next lunar date can be worked out. The answer must then be
// the record's own tqdate and tqsy, which are set to recognisable values here, so that an empty
// plan in their place would fail the test.
TEST(AdvanceTimeTest, OutsideTheLunarRangeThePlanIsLeftAsItWas)
{
    const ReminderRecord r = K(Kind::LunarMonthly, At(2024, 3, 5, 9)).day(1).advance(1, TimeUnit::Day)
                                 .plannedAdvance(At(2024, 3, 4, 9), 1);
    const AdvancePlan plan = AdvanceTime(r, At(2050, 1, 1));
    EXPECT_EQ(plan.moment, At(2024, 3, 4, 9));
    EXPECT_EQ(plan.unitsLeft, 1);
}

// The rules are tried in order and the first match decides: bytx, then a pause, then a snooze, and
// only after these the kind and the date range. A new rule placed too early changes the state of
// records that also match a later one.
TEST(ReminderStateTest, StatesFollowTheFirstMatchingRule)
{
    struct Case
    {
        const char* what;
        ReminderRecord record;
        DateTime now;
        int32_t state;
    };
    // The record matches two rules at once, bytx and the pause, so the answer shows which is asked
    // first. RecordBuilder has no setter for bytx, hence the direct assignment.
    ReminderRecord hidden = K(Kind::Daily, At(2024, 3, 1, 9)).paused();
    hidden.bytx = 1;
    // Several rows sit exactly on this noon. A one-time reminder due at 12:00:00 already counts as
    // passed, one due a second later is active, and a range whose end equals this moment has
    // ended.
    const DateTime day = At(2024, 3, 5, 12);
    // For a minute cycle the end time matters as well as the end date. Ending on 9 March at 12:00,
    // after a 09:00 start, gives a daily window and a range state, while ending on 9 March at
    // 09:00, the start's own time of day, gives the plain cyclic state. A day cycle with that same
    // 09:00 end does get the range state. A window that starts and ends on one date has no range
    // and never reports an ended one.
    const Case cases[] = {
        {"bytx wins over a pause", hidden, day, DisplayState::Hidden},
        {"paused", K(Kind::Daily, At(2024, 3, 1, 9)).paused(), day, DisplayState::Paused},
        {"paused with a range", K(Kind::Daily, At(2024, 3, 1, 9)).range(At(2024, 3, 9, 9)).paused(), day, DisplayState::RangePaused},
        {"snoozed", K(Kind::Once, At(2024, 3, 1, 9)).snooze(At(2024, 3, 6)), day, DisplayState::SnoozedOrCyclic},
        {"snoozed with a range", K(Kind::Daily, At(2024, 3, 1, 9)).range(At(2024, 3, 9, 9)).snooze(At(2024, 3, 6)), day,
         DisplayState::RangeSnoozedOrCyclic},
        {"cyclic window on one day", K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(5, CycleUnit::Minute).windowEnd(At(2024, 3, 1, 12)),
         day, DisplayState::SnoozedOrCyclic},
        {"cyclic window over a range, running",
         K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(5, CycleUnit::Minute).windowEnd(At(2024, 3, 9, 12)), day,
         DisplayState::RangeSnoozedOrCyclic},
        {"cyclic window over a range, ended",
         K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(5, CycleUnit::Minute).windowEnd(At(2024, 3, 4, 12)), day,
         DisplayState::RangeEnded},
        {"cyclic minutes with a range, running", K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(5, CycleUnit::Minute).range(At(2024, 3, 9, 9)),
         day, DisplayState::SnoozedOrCyclic},
        {"cyclic days with a range", K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(2, CycleUnit::Day).range(At(2024, 3, 9, 9)), day,
         DisplayState::RangeSnoozedOrCyclic},
        {"cyclic days", K(Kind::Cyclic, At(2024, 3, 1, 9)).cycle(2, CycleUnit::Day), day, DisplayState::SnoozedOrCyclic},
        {"once to come", K(Kind::Once, At(2024, 3, 5, 12, 0, 1)), day, DisplayState::Active},
        {"once at its moment", K(Kind::Once, At(2024, 3, 5, 12)), day, DisplayState::Passed},
        {"daily", K(Kind::Daily, At(2024, 3, 1, 9)), day, DisplayState::Active},
        {"daily with a range", K(Kind::Daily, At(2024, 3, 1, 9)).range(At(2024, 3, 9, 9)), day, DisplayState::RangeActive},
        {"range ended", K(Kind::Monthly, At(2024, 3, 1, 9)).day(1).range(At(2024, 3, 5, 12)), day, DisplayState::RangeEnded},
        {"lunar once to come", K(Kind::LunarOnce, Lunar(2024, 3, 1, false, 9)).lunarYear(2024).month(3).day(1),
         Lunar(2024, 3, 1, false, 8), DisplayState::Active},
        {"lunar once passed", K(Kind::LunarOnce, Lunar(2024, 3, 1, false, 9)).lunarYear(2024).month(3).day(1),
         Lunar(2024, 3, 1, false, 9), DisplayState::Passed},
        {"lunar once in a leap month, to come",
         K(Kind::LunarOnce, At(2023, 3, 22, 9)).lunarYear(2023, true).month(2).day(1), At(2023, 3, 1), DisplayState::Active},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReminderState(c.record, c.now), c.state) << c.what;
    }
}

TEST(DayListTest, ListsTheRemindersOfTheDayInCacheOrder)
{
    // Two daily reminders have both used up their limit of 2 and differ only in where the counter
    // is kept. The stored one drops out of the list, while the one counted in memory, id 16, stays
    // listed.
    ReminderRecord storedLimitReached = K(Kind::Daily, At(2024, 3, 1, 9)).id(15).repeatLimit(2, CountMode::Stored);
    storedLimitReached.cfjs = 2;
    ReminderRecord memoryLimitReached = K(Kind::Daily, At(2024, 3, 1, 9)).id(16).repeatLimit(2, CountMode::InMemory);
    memoryLimitReached.cfjs = 2;
    const ReminderList cache{
        K(Kind::Once, At(2024, 3, 5, 10)).id(1),
        K(Kind::Once, At(2024, 3, 6, 10)).id(2),
        K(Kind::Daily, At(2024, 3, 1, 9)).id(3).notWeek("3"),
        K(Kind::Daily, At(2024, 3, 1, 9)).id(4).notWeek("1-7"),
        K(Kind::Weekly, At(2024, 3, 1, 9)).id(5).week("3"),
        K(Kind::Monthly, At(2024, 3, 5, 9)).id(6).day(5),
        K(Kind::Yearly, At(2024, 3, 5, 9)).id(7).month(3).day(5),
        K(Kind::Cyclic, At(2024, 3, 2, 9)).id(8).cycle(3, CycleUnit::Day),
        K(Kind::Cyclic, At(2024, 2, 20, 9)).id(9).cycle(2, CycleUnit::Week),
        K(Kind::Cyclic, At(2024, 3, 6, 9)).id(10).cycle(1, CycleUnit::Week),
        K(Kind::Cyclic, At(2024, 3, 1, 9)).id(11).cycle(7, CycleUnit::Minute),
        K(Kind::Cyclic, At(2024, 3, 4, 9)).id(12).cycle(2880, CycleUnit::Minute),
        K(Kind::Cyclic, At(2024, 3, 1, 9)).id(13).cycle(15, CycleUnit::DayOfMonthStep),
        K(Kind::Daily, At(2024, 3, 1, 9)).id(14).paused(),
        storedLimitReached,
        memoryLimitReached,
        K(Kind::Daily, At(2024, 3, 1, 9)).id(17).range(At(2024, 3, 4, 9)),
        K(Kind::Cyclic, At(2024, 1, 31, 9)).id(18).cycle(1, CycleUnit::Month),
    };
    const auto idsOn = [&](DateTime day) {
        // The list starts with a foreign record to show that DayList replaces its contents. If it
        // appended, id 99 would head each result and the count check would fail as well.
        ReminderList out{K(Kind::Once, At(2000, 1, 1)).id(99)};
        DayList(cache, day, out);
        std::vector<int32_t> ids;
        for (const ReminderRecord& r : out) {
            ids.push_back(r.id);
        }
        EXPECT_EQ(DayCount(cache, day), static_cast<int>(ids.size())) << "the month calendar's count";
        return ids;
    };
    // 5 March 2024 is a Tuesday, day 3 in the weekday lists. The 17:30 must not matter: id 1 was
    // due at 10:00 and is still listed. Id 9 is there because 20 February plus 14 days is 5 March,
    // id 12 is not because 2880 minutes are two days from 4 March, and the paused id 14 stays
    // listed.
    EXPECT_EQ(idsOn(At(2024, 3, 5, 17, 30)), (std::vector<int32_t>{1, 4, 5, 6, 7, 8, 9, 11, 13, 14, 16}));
    // Daily reminders without a date range are listed even before their start: ids 3, 4, 14 and 16
    // begin on 1 March. Id 17 starts the same day but has a range, so it is absent. Id 18 steps
    // one month from 31 January and is shortened to the 29th.
    EXPECT_EQ(idsOn(At(2024, 2, 29)), (std::vector<int32_t>{3, 4, 14, 16, 18}));
}

TEST(DayListTest, LunarKindsUseTheLunarDateOfTheDay)
{
    // Ids 2 and 3 differ only in the leap flag. Lunar month 2 day 1 falls on 20 February in 2023
    // and its leap twin on 22 March, and each day must list just its own reminder.
    const ReminderList cache{
        K(Kind::LunarMonthly, At(2023, 1, 1, 9)).id(1).day(30),
        K(Kind::LunarYearly, At(2023, 1, 1, 9)).id(2).month(2).day(1),
        K(Kind::LunarYearly, At(2023, 1, 1, 9)).id(3).month(2).day(1).leapMonth(),
    };
    const auto idsOn = [&](DateTime day) {
        ReminderList out;
        DayList(cache, day, out);
        std::vector<int32_t> ids;
        for (const ReminderRecord& r : out) {
            ids.push_back(r.id);
        }
        return ids;
    };
    EXPECT_EQ(idsOn(At(2023, 2, 20)), std::vector<int32_t>{2});
    EXPECT_EQ(idsOn(At(2023, 3, 22)), std::vector<int32_t>{3});
    // Checks the premise of the next line: this leap month has 29 days, so a reminder for day 30
    // has to fall back to the last day. If the calendar gave 30 days, the expectation after it
    // would be meaningless.
    ASSERT_EQ(LunarCalendar::LunarMonthDays(2023, 2, true), 29);
    EXPECT_EQ(idsOn(Lunar(2023, 2, 29, true)), std::vector<int32_t>{1});
}

// Minute and hour cycles longer than a day are listed on the days a firing falls in, counted
// from the start moment with its time of day.
TEST(DayListTest, LongMinuteAndHourCyclesListOnlyTheDaysTheyFireOn)
{
    // The snooze moves txdate to 9 March, but the cycle must still be counted from ksdate with its
    // 30 seconds. 2000 minutes are 33 hours 20 minutes, so the firings go 5 March 10:00:30, 6
    // March 19:20:30, 8 March 04:40:30 and on. Counting from the snooze would lose the 6th and the
    // 8th.
    ReminderRecord fromLoad = K(Kind::Cyclic, At(2024, 3, 5, 10, 0, 30)).cycle(2000, CycleUnit::MinuteFromLoad)
                                  .snooze(At(2024, 3, 9, 12, 0, 0));
    // Days are skipped wherever a step jumps over a whole date. Every 30 hours from 5 March 20:00
    // gives 7 March 02:00, 8 March 08:00, 9 March 14:00, 10 March 20:00, 12 March 02:00, so the
    // 6th and the 11th are missing. The window past midnight includes 10 March for its last hour,
    // and the 1500-minute cycle cannot repeat within a half-hour window, so it fires at each 09:00
    // opening.
    const struct {
        const char* what;
        ReminderRecord record;
        std::set<int> days; // of March 2024, among the 1st to the 15th
    } cases[] = {
        {"every 2000 minutes from 23:00", K(Kind::Cyclic, At(2024, 3, 5, 23)).cycle(2000, CycleUnit::Minute),
         {5, 7, 8, 10, 11, 12, 14, 15}},
        {"every 30 hours from 20:00", K(Kind::Cyclic, At(2024, 3, 5, 20)).cycle(30, CycleUnit::Hour),
         {5, 7, 8, 9, 10, 12, 13, 14, 15}},
        {"every 2000 分~ from the load, a snooze pending", fromLoad, {5, 6, 8, 9, 10, 12, 13, 15}},
        {"a window past midnight, within its date range",
         K(Kind::Cyclic, At(2024, 3, 5, 22)).cycle(30, CycleUnit::Minute).windowEnd(At(2024, 3, 10, 1)),
         {5, 6, 7, 8, 9, 10}},
        {"a window shorter than the cycle fires at each opening",
         K(Kind::Cyclic, At(2024, 3, 5, 9)).cycle(1500, CycleUnit::Minute).windowEnd(At(2024, 3, 12, 9, 30)),
         {5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        std::set<int> listed;
        for (int day = 1; day <= 15; ++day) {
            if (OccursOnDay(c.record, At(2024, 3, day))) {
                listed.insert(day);
            }
        }
        EXPECT_EQ(listed, c.days) << c.what;
    }
}

// Over two years, a mixed set of reminders is listed for exactly the days on which the due
// computation fires it. Each is walked over every second it could fire in: its own time of
// day, or every minute for the minute and hour cycles.
TEST(DayListTest, AgreesWithTheDueComputationDayByDayOverTwoYears)
{
    // 2024 and 2025 together are 731 days with the end left out, so reminders on 29 February or
    // the 30th meet both a leap year and a common one.
    const DateTime first = At(2024, 1, 1);
    const DateTime end = At(2026, 1, 1);
    // Every record here has to start at 09:00, since the walk below ticks these reminders only
    // once a day at that time. One with another time would never fire and would disagree with its
    // listing.
    const std::vector<ReminderRecord> daily = {
        K(Kind::Once, At(2024, 3, 10, 9)),
        K(Kind::Daily, At(2024, 3, 1, 9)).notWeek("2-4"),
        K(Kind::Weekly, At(2024, 3, 1, 9)).week("1-6"),
        K(Kind::Monthly, At(2024, 1, 30, 9)).day(30),
        K(Kind::Monthly, At(2024, 5, 20, 9)).day(5).range(At(2025, 8, 1, 9)),
        K(Kind::Yearly, At(2024, 2, 29, 9)).month(2).day(29),
        K(Kind::Cyclic, At(2024, 2, 10, 9)).cycle(4, CycleUnit::Day),
        K(Kind::Cyclic, At(2024, 2, 10, 9)).cycle(3, CycleUnit::Week),
        K(Kind::Cyclic, At(2024, 1, 30, 9)).cycle(1, CycleUnit::Month),
        K(Kind::Cyclic, At(2024, 2, 29, 9)).cycle(1, CycleUnit::Year),
        K(Kind::Cyclic, At(2024, 1, 1, 9)).cycle(12, CycleUnit::DayOfMonthStep),
        K(Kind::LunarOnce, Lunar(2024, 2, 1, false, 9)),
        K(Kind::LunarMonthly, At(2024, 1, 1, 9)).day(30),
        K(Kind::LunarYearly, At(2024, 1, 1, 9)).month(1).day(15),
        K(Kind::Daily, At(2024, 2, 20, 9)).range(At(2024, 3, 3, 9)),
    };
    // These are ticked once a minute on the full minute, so their start moments must have no
    // seconds.
    const std::vector<ReminderRecord> byMinute = {
        K(Kind::Cyclic, At(2024, 1, 5, 23)).cycle(2000, CycleUnit::Minute),
        K(Kind::Cyclic, At(2024, 1, 5, 20)).cycle(30, CycleUnit::Hour),
        K(Kind::Cyclic, At(2024, 1, 5, 7)).cycle(7, CycleUnit::Hour).range(At(2025, 6, 30, 7)),
        K(Kind::Cyclic, At(2024, 1, 5, 22)).cycle(50, CycleUnit::Minute).windowEnd(At(2025, 7, 1, 1, 30)),
        K(Kind::Cyclic, At(2024, 1, 5, 9)).cycle(1500, CycleUnit::Minute).windowEnd(At(2025, 3, 1, 9, 30)),
        K(Kind::Cyclic, At(2024, 1, 5, 10, 0)).cycle(4000, CycleUnit::MinuteFromLoad),
    };
    // Compares yes with yes and no with no for each day, so a day that is listed but never fired
    // fails just like one that fired but is not listed. Firings are keyed by day number, which
    // drops their time of day.
    const auto expectAgreement = [&](const ReminderRecord& r, const std::set<int64_t>& firedDays) {
        for (DateTime day = first; day < end; day = day.addDays(1)) {
            EXPECT_EQ(firedDays.count(day.dayNumber()) == 1, OccursOnDay(r, day))
                << "kind " << r.txfs << " unit " << r.cfdw << " every " << r.cfsj << " on "
                << FormatDateTime(day, 1).toStdString();
        }
    };
    for (const ReminderRecord& r : daily) {
        // The walk works on its own copy of the record, so whatever the due computation changes
        // while ticking, the listing is judged against r as it was built.
        TickWalk walk(ReminderList{r});
        std::set<int64_t> firedDays;
        for (DateTime day = first; day < end; day = day.addDays(1)) {
            const size_t before = walk.fired.size();
            walk.tick(day.addSeconds(9 * 3600));
            if (walk.fired.size() > before) {
                firedDays.insert(day.dayNumber());
            }
        }
        expectAgreement(r, firedDays);
    }
    ReminderList minuteCache;
    // RecordBuilder gives each record id 1. Numbering them i + 1 lets a firing be traced back to
    // its entry as id - 1.
    for (size_t i = 0; i < byMinute.size(); ++i) {
        minuteCache.append(byMinute[i]);
        minuteCache.last().id = static_cast<int32_t>(i + 1);
    }
    // All the minute cycles share one walk, because two years of minutes are 731 * 1440 =
    // 1,052,640 ticks and a walk for each reminder would multiply that.
    TickWalk walk(minuteCache);
    std::vector<std::set<int64_t>> firedDays(byMinute.size());
    for (DateTime t = first; t < end; t = t.addSeconds(60)) {
        walk.tick(t);
    }
    // tick() appends to fired and copies together, so the same index gives a firing's moment and
    // its record.
    for (size_t i = 0; i < walk.fired.size(); ++i) {
        firedDays[walk.copies[i].id - 1].insert(walk.fired[i].dayNumber());
    }
    for (size_t i = 0; i < byMinute.size(); ++i) {
        // Guards against an empty agreement: a reminder that never fired and was never listed
        // would pass the comparison without testing anything.
        EXPECT_GT(firedDays[i].size(), 100u) << "reminder " << i + 1;
        expectAgreement(byMinute[i], firedDays[i]);
    }
}

} // namespace
} // namespace tavrin
