#include "EngineTestSupport.h"

#include "reminders/engine/AdvanceTime.h"
#include "reminders/engine/LoadedRecord.h"
#include "reminders/engine/ReminderState.h"

#include "calendar/LunarCalendar.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrin {
namespace {

using Walker = std::function<void(TickWalk&)>;

struct Scenario
{
    const char* name;
    ReminderRecord record;
    Walker walk;
    std::vector<DateTime> expected;
};

void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

Walker Seconds(DateTime first, DateTime last)
{
    return [=](TickWalk& w) { w.seconds(first, last); };
}

Walker Daily(DateTime firstDay, int days, int h, int m, int s)
{
    return [=](TickWalk& w) { w.daily(firstDay, days, h, m, s); };
}

std::vector<DateTime> Every(DateTime first, DateTime last, int64_t stepSeconds)
{
    std::vector<DateTime> out;
    for (DateTime t = first; t <= last; t = t.addSeconds(stepSeconds)) {
        out.push_back(t);
    }
    return out;
}

std::vector<DateTime> Join(std::vector<DateTime> a, const std::vector<DateTime>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The Gregorian moment of a lunar date at a time of day, from the calendar itself.
DateTime Lunar(int y, int m, int d, bool leap, int h, int mi = 0)
{
    return LunarCalendar::LunarToSolar(LunarDate{y, m, d, leap}).value().addSeconds(h * 3600 + mi * 60);
}

// The first lunar month of 2024 or later with 29 days, for the day-30 rule.
LunarDate ShortLunarMonth()
{
    for (int m = 1; m <= 12; ++m) {
        if (LunarCalendar::LunarMonthDays(2024, m, false) == 29 && LunarCalendar::LunarMonthDays(2024, m + 1, false) == 30) {
            return LunarDate{2024, m, 29, false};
        }
    }
    return {};
}

class DueScenarioTest : public ::testing::TestWithParam<Scenario>
{
};

TEST_P(DueScenarioTest, FiresExactlyAtTheExpectedMoments)
{
    const Scenario& s = GetParam();
    TickWalk walk(ReminderList{s.record});
    s.walk(walk);
    EXPECT_EQ(walk.fired, s.expected);
    // Without snoozes and stored counters a tick writes nothing.
    EXPECT_TRUE(walk.writer.writes.empty());
}

using K = RecordBuilder;
namespace Kind = ReminderKind;

const LunarDate shortMonth = ShortLunarMonth();

INSTANTIATE_TEST_SUITE_P(
    EveryKindAndUnit, DueScenarioTest,
    ::testing::Values(
        Scenario{"once fires in its second only",
                 K(Kind::Once, At(2024, 3, 5, 10, 0, 0)),
                 Seconds(At(2024, 3, 5, 9, 59, 0), At(2024, 3, 5, 10, 1, 0)),
                 {At(2024, 3, 5, 10, 0, 0)}},
        Scenario{"once is not made up after a sleep over its second",
                 K(Kind::Once, At(2024, 3, 5, 10, 0, 0)),
                 [](TickWalk& w) {
                     w.seconds(At(2024, 3, 5, 9, 59, 0), At(2024, 3, 5, 9, 59, 59));
                     w.seconds(At(2024, 3, 5, 10, 0, 1), At(2024, 3, 5, 10, 1, 0));
                 },
                 {}},
        Scenario{"daily skips the weekdays of notxweek (Sunday and Saturday)",
                 K(Kind::Daily, At(2024, 3, 1, 8, 30, 0)).notWeek("1-7"),
                 Daily(At(2024, 3, 1), 14, 8, 30, 0),
                 {At(2024, 3, 1, 8, 30), At(2024, 3, 4, 8, 30), At(2024, 3, 5, 8, 30), At(2024, 3, 6, 8, 30),
                  At(2024, 3, 7, 8, 30), At(2024, 3, 8, 8, 30), At(2024, 3, 11, 8, 30), At(2024, 3, 12, 8, 30),
                  At(2024, 3, 13, 8, 30), At(2024, 3, 14, 8, 30)}},
        Scenario{"weekly on the single weekday 3 fires on Tuesdays only",
                 K(Kind::Weekly, At(2024, 3, 5, 9, 0, 0)).week("3"),
                 Daily(At(2024, 3, 1), 21, 9, 0, 0),
                 {At(2024, 3, 5, 9), At(2024, 3, 12, 9), At(2024, 3, 19, 9)}},
        Scenario{"weekly on Monday, Wednesday and Friday",
                 K(Kind::Weekly, At(2024, 3, 1, 9, 0, 0)).week("2-4-6"),
                 Daily(At(2024, 3, 1), 7, 9, 0, 0),
                 {At(2024, 3, 1, 9), At(2024, 3, 4, 9), At(2024, 3, 6, 9)}},
        Scenario{"monthly on day 31 falls back to the last day of shorter months",
                 K(Kind::Monthly, At(2024, 1, 31, 7, 0, 0)).day(31),
                 Daily(At(2024, 1, 1), 366, 7, 0, 0),
                 {At(2024, 1, 31, 7), At(2024, 2, 29, 7), At(2024, 3, 31, 7), At(2024, 4, 30, 7),
                  At(2024, 5, 31, 7), At(2024, 6, 30, 7), At(2024, 7, 31, 7), At(2024, 8, 31, 7),
                  At(2024, 9, 30, 7), At(2024, 10, 31, 7), At(2024, 11, 30, 7), At(2024, 12, 31, 7)}},
        Scenario{"yearly on 29 February falls on the 28th in common years",
                 K(Kind::Yearly, At(2024, 2, 29, 12, 0, 0)).month(2).day(29),
                 Daily(At(2024, 2, 1), 800, 12, 0, 0),
                 {At(2024, 2, 29, 12), At(2025, 2, 28, 12), At(2026, 2, 28, 12)}},
        Scenario{"cyclic every 5 minutes from 09:00:20 starts at its start moment",
                 K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 20)).cycle(5, CycleUnit::Minute),
                 Seconds(At(2024, 3, 5, 8, 50, 0), At(2024, 3, 5, 9, 16, 0)),
                 Every(At(2024, 3, 5, 9, 0, 20), At(2024, 3, 5, 9, 15, 20), 300)},
        Scenario{"cyclic every 5 minutes inside the daily window 09:00-12:00",
                 K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 0)).cycle(5, CycleUnit::Minute).windowEnd(At(2024, 3, 5, 12, 0, 0)),
                 Seconds(At(2024, 3, 5, 0, 0, 0), At(2024, 3, 6, 23, 59, 59)),
                 Join(Every(At(2024, 3, 5, 9, 0, 0), At(2024, 3, 5, 12, 0, 0), 300),
                      Every(At(2024, 3, 6, 9, 0, 0), At(2024, 3, 6, 12, 0, 0), 300))},
        Scenario{"cyclic every 2 hours keeps the minute and second of its start",
                 K(Kind::Cyclic, At(2024, 3, 5, 9, 30, 15)).cycle(2, CycleUnit::Hour),
                 Seconds(At(2024, 3, 5, 0, 0, 0), At(2024, 3, 5, 23, 59, 59)),
                 Every(At(2024, 3, 5, 9, 30, 15), At(2024, 3, 5, 23, 30, 15), 7200)},
        Scenario{"cyclic every 3 days",
                 K(Kind::Cyclic, At(2024, 3, 5, 7, 15, 0)).cycle(3, CycleUnit::Day),
                 Daily(At(2024, 3, 1), 12, 7, 15, 0),
                 {At(2024, 3, 5, 7, 15), At(2024, 3, 8, 7, 15), At(2024, 3, 11, 7, 15)}},
        Scenario{"cyclic every 2 weeks on the weekday of its start",
                 K(Kind::Cyclic, At(2024, 3, 5, 7, 0, 0)).cycle(2, CycleUnit::Week),
                 Daily(At(2024, 3, 1), 35, 7, 0, 0),
                 {At(2024, 3, 5, 7), At(2024, 3, 19, 7), At(2024, 4, 2, 7)}},
        Scenario{"cyclic every month from 31 January",
                 K(Kind::Cyclic, At(2024, 1, 31, 8, 0, 0)).cycle(1, CycleUnit::Month),
                 Daily(At(2024, 1, 1), 152, 8, 0, 0),
                 {At(2024, 1, 31, 8), At(2024, 2, 29, 8), At(2024, 3, 31, 8), At(2024, 4, 30, 8), At(2024, 5, 31, 8)}},
        Scenario{"cyclic every year from 29 February",
                 K(Kind::Cyclic, At(2024, 2, 29, 8, 0, 0)).cycle(1, CycleUnit::Year),
                 [](TickWalk& w) {
                     w.daily(At(2025, 2, 1), 40, 8, 0, 0);
                     w.daily(At(2028, 2, 1), 40, 8, 0, 0);
                 },
                 {At(2025, 2, 28, 8), At(2028, 2, 29, 8)}},
        Scenario{"cyclic 15 号~ fires on days 5, 15 and 25",
                 K(Kind::Cyclic, At(2024, 3, 1, 6, 0, 0)).cycle(15, CycleUnit::DayOfMonthStep),
                 Daily(At(2024, 3, 1), 31, 6, 0, 0),
                 {At(2024, 3, 5, 6), At(2024, 3, 15, 6), At(2024, 3, 25, 6)}},
        Scenario{"cyclic 10 分~ counts from the load moment",
                 K(Kind::Cyclic, At(2024, 3, 5, 10, 0, 7)).cycle(10, CycleUnit::MinuteFromLoad),
                 Seconds(At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 10, 31, 0)),
                 Every(At(2024, 3, 5, 10, 0, 7), At(2024, 3, 5, 10, 30, 7), 600)},
        Scenario{"cyclic in seconds never fires",
                 K(Kind::Cyclic, At(2024, 3, 5, 10, 0, 0)).cycle(1, CycleUnit::Second),
                 Seconds(At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 10, 2, 0)),
                 {}},
        Scenario{"cyclic with a zero interval never fires",
                 K(Kind::Cyclic, At(2024, 3, 5, 10, 0, 0)).cycle(0, CycleUnit::Minute),
                 Seconds(At(2024, 3, 5, 10, 0, 0), At(2024, 3, 5, 10, 2, 0)),
                 {}},
        Scenario{"lunar once fires at its Gregorian moment",
                 K(Kind::LunarOnce, Lunar(2024, 8, 15, false, 20)).lunarYear(2024).month(8).day(15),
                 Daily(Lunar(2024, 8, 13, false, 0), 4, 20, 0, 0),
                 {Lunar(2024, 8, 15, false, 20)}},
        Scenario{"lunar monthly day 30 falls on day 29 of a 29-day month",
                 K(Kind::LunarMonthly, Lunar(2024, shortMonth.month, 1, false, 9)).day(30),
                 Daily(Lunar(2024, shortMonth.month, 1, false, 0), 59, 9, 0, 0),
                 {Lunar(2024, shortMonth.month, 29, false, 9), Lunar(2024, shortMonth.month + 1, 30, false, 9)}},
        Scenario{"lunar yearly in the leap second month fires in the leap month only",
                 K(Kind::LunarYearly, At(2023, 3, 22, 9, 0, 0)).month(2).day(1).leapMonth(),
                 Daily(At(2023, 2, 1), 90, 9, 0, 0),
                 {At(2023, 3, 22, 9)}},
        Scenario{"lunar yearly in the ordinary second month skips the leap month",
                 K(Kind::LunarYearly, At(2023, 2, 20, 9, 0, 0)).month(2).day(1),
                 Daily(At(2023, 2, 1), 90, 9, 0, 0),
                 {At(2023, 2, 20, 9)}},
        Scenario{"lunar yearly with an advance notice also skips the leap month",
                 K(Kind::LunarYearly, At(2023, 2, 20, 9, 0, 0)).month(2).day(1).advance(1, TimeUnit::Day)
                     .plannedAdvance(At(2023, 2, 19, 9, 0, 0), 1),
                 Daily(At(2023, 2, 1), 90, 9, 0, 0),
                 {At(2023, 2, 19, 9), At(2023, 2, 20, 9)}},
        Scenario{"a date range from the 1st to the 10th ends after the 10th",
                 K(Kind::Daily, At(2024, 3, 1, 9, 0, 0)).range(At(2024, 3, 10, 9, 0, 0)),
                 Daily(At(2024, 2, 28), 16, 9, 0, 0),
                 Every(At(2024, 3, 1, 9), At(2024, 3, 10, 9), 86400)},
        Scenario{"a paused reminder never fires",
                 K(Kind::Daily, At(2024, 3, 1, 9, 0, 0)).paused(),
                 Daily(At(2024, 3, 1), 3, 9, 0, 0),
                 {}},
        Scenario{"cyclic every 30 minutes in a window 22:00-01:00 runs on past midnight",
                 K(Kind::Cyclic, At(2024, 3, 5, 22, 0, 0)).cycle(30, CycleUnit::Minute).windowEnd(At(2024, 3, 10, 1, 0, 0)),
                 Seconds(At(2024, 3, 5, 0, 0, 0), At(2024, 3, 6, 23, 59, 59)),
                 Join(Join(Every(At(2024, 3, 5, 22, 0, 0), At(2024, 3, 5, 23, 30, 0), 1800),
                           Every(At(2024, 3, 6, 0, 0, 0), At(2024, 3, 6, 1, 0, 0), 1800)),
                      Every(At(2024, 3, 6, 22, 0, 0), At(2024, 3, 6, 23, 30, 0), 1800))},
        Scenario{"cyclic every 178956971 years fires at its start without overflowing",
                 K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 0)).cycle(178956971, CycleUnit::Year),
                 Daily(At(2024, 3, 1), 10, 9, 0, 0),
                 {At(2024, 3, 5, 9)}},
        Scenario{"cyclic every 2147483647 years started in the past never fires again",
                 K(Kind::Cyclic, At(2020, 6, 1, 9, 0, 0)).cycle(2147483647, CycleUnit::Year),
                 Daily(At(2024, 5, 25), 14, 9, 0, 0),
                 {}}),
    [](const ::testing::TestParamInfo<Scenario>& param) { return "case" + std::to_string(param.index); });

// Seeds the advance plan as a load does, then walks.
TickWalk LoadedAt(ReminderRecord r, DateTime loadedAt)
{
    const AdvancePlan plan = AdvanceTime(r, loadedAt);
    r.tqdate = plan.moment;
    r.tqsy = plan.unitsLeft;
    return TickWalk(ReminderList{r});
}

struct Firing
{
    DateTime at;
    int32_t sftq;
    int32_t tqsy;
    bool operator==(const Firing&) const = default;
};

void PrintTo(const Firing& f, std::ostream* os)
{
    *os << FormatDateTime(f.at, 0).toStdString() << " sftq " << f.sftq << " tqsy " << f.tqsy;
}

std::vector<Firing> Firings(const TickWalk& w)
{
    std::vector<Firing> out;
    for (size_t i = 0; i < w.fired.size(); ++i) {
        out.push_back({w.fired[i], w.copies[i].sftq, w.copies[i].tqsy});
    }
    return out;
}

// Seeds the record as a load at loadedAt does, then walks.
TickWalk Loaded(ReminderRecord r, DateTime loadedAt)
{
    PrepareLoadedRecord(r, 0, loadedAt);
    return TickWalk(ReminderList{r});
}

struct SeriesScenario
{
    const char* name;
    ReminderRecord record;
    DateTime loadedAt;
    Walker walk;
    std::vector<Firing> expected;
};

void PrintTo(const SeriesScenario& s, std::ostream* os)
{
    *os << s.name;
}

class SeriesScenarioTest : public ::testing::TestWithParam<SeriesScenario>
{
};

// Each firing second with its notice flag and units left; anything more (a second notice, a
// stray one, one fired twice) shows as a difference.
TEST_P(SeriesScenarioTest, FiresEachNoticeAndOccurrenceOnce)
{
    const SeriesScenario& s = GetParam();
    TickWalk walk = Loaded(s.record, s.loadedAt);
    s.walk(walk);
    EXPECT_EQ(Firings(walk), s.expected);
}

// A notice one unit before each of the moments, then the moment itself with the next
// series planned.
std::vector<Firing> NoticeThenFiring(const std::vector<DateTime>& moments, int64_t unitSeconds, int32_t left)
{
    std::vector<Firing> out;
    for (const DateTime t : moments) {
        out.push_back({t.addSeconds(-unitSeconds), 1, 1});
        out.push_back({t, 0, left});
    }
    return out;
}

std::vector<Firing> FiveMinuteSeries(DateTime t)
{
    return {{t.addSeconds(-300), 1, 5}, {t.addSeconds(-240), 1, 4}, {t.addSeconds(-180), 1, 3},
            {t.addSeconds(-120), 1, 2}, {t.addSeconds(-60), 1, 1},  {t, 0, 5}};
}

std::vector<Firing> JoinFirings(std::vector<Firing> a, const std::vector<Firing>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr int32_t Int32Max = 2147483647;

INSTANTIATE_TEST_SUITE_P(
    AdvanceNoticesAndSnoozes, SeriesScenarioTest,
    ::testing::Values(
        SeriesScenario{"monthly on day 5 with a range from the 20th: notices before the 5th only",
                       K(Kind::Monthly, At(2024, 3, 20, 9, 0, 0)).day(5).range(At(2024, 12, 31, 9, 0, 0))
                           .advance(5, TimeUnit::Minute),
                       At(2024, 3, 20, 8, 0, 0),
                       [](TickWalk& w) {
                           w.seconds(At(2024, 3, 20, 8, 0, 0), At(2024, 3, 21, 12, 0, 0));
                           w.seconds(At(2024, 4, 5, 8, 50, 0), At(2024, 4, 5, 9, 1, 0));
                           w.seconds(At(2024, 5, 5, 8, 50, 0), At(2024, 5, 5, 9, 1, 0));
                       },
                       JoinFirings(FiveMinuteSeries(At(2024, 4, 5, 9)), FiveMinuteSeries(At(2024, 5, 5, 9)))},
        SeriesScenario{"yearly on 15 March with a start in January: two notices before each 15 March",
                       K(Kind::Yearly, At(2024, 1, 10, 9, 0, 0)).month(3).day(15).range(At(2026, 12, 31, 9, 0, 0))
                           .advance(2, TimeUnit::Day),
                       At(2024, 1, 10, 8, 0, 0),
                       Daily(At(2024, 1, 10), 431, 9, 0, 0),
                       {{At(2024, 3, 13, 9), 1, 2}, {At(2024, 3, 14, 9), 1, 1}, {At(2024, 3, 15, 9), 0, 2},
                        {At(2025, 3, 13, 9), 1, 2}, {At(2025, 3, 14, 9), 1, 1}, {At(2025, 3, 15, 9), 0, 2}}},
        SeriesScenario{"weekly on Monday and Wednesday: a notice before each listed day",
                       K(Kind::Weekly, At(2024, 3, 1, 9, 0, 0)).week("2-4").advance(1, TimeUnit::Hour),
                       At(2024, 3, 3, 12, 0, 0),
                       Seconds(At(2024, 3, 3, 12, 0, 0), At(2024, 3, 7, 10, 0, 0)),
                       NoticeThenFiring({At(2024, 3, 4, 9), At(2024, 3, 6, 9)}, 3600, 1)},
        SeriesScenario{"daily without Saturdays: no notice for Saturday, the notices before Sunday",
                       K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).notWeek("7").advance(2, TimeUnit::Hour),
                       At(2024, 3, 8, 7, 0, 0),
                       Seconds(At(2024, 3, 8, 7, 0, 0), At(2024, 3, 10, 11, 0, 0)),
                       {{At(2024, 3, 8, 8), 1, 2}, {At(2024, 3, 8, 9), 1, 1}, {At(2024, 3, 8, 10), 0, 2},
                        {At(2024, 3, 10, 8), 1, 2}, {At(2024, 3, 10, 9), 1, 1}, {At(2024, 3, 10, 10), 0, 2}}},
        SeriesScenario{"daily on weekdays with a day's notice: Sunday announces Monday",
                       K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).notWeek("1-7").advance(1, TimeUnit::Day),
                       At(2024, 3, 8, 12, 0, 0),
                       Daily(At(2024, 3, 9), 4, 10, 0, 0),
                       {{At(2024, 3, 10, 10), 1, 1}, {At(2024, 3, 11, 10), 0, 0}, {At(2024, 3, 12, 10), 0, 0}}},
        SeriesScenario{"cyclic in a window 09:00-10:29: notices before the opening, none for 10:30",
                       K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 0)).cycle(30, CycleUnit::Minute)
                           .windowEnd(At(2024, 3, 20, 10, 29, 0)).advance(2, TimeUnit::Minute),
                       At(2024, 3, 5, 8, 0, 0),
                       Seconds(At(2024, 3, 5, 8, 0, 0), At(2024, 3, 6, 9, 1, 0)),
                       [] {
                           std::vector<Firing> out;
                           for (const DateTime at : {At(2024, 3, 5, 9, 0), At(2024, 3, 5, 9, 30), At(2024, 3, 5, 10, 0),
                                                     At(2024, 3, 6, 9, 0)}) {
                               out.insert(out.end(),
                                          {{at.addSeconds(-120), 1, 2}, {at.addSeconds(-60), 1, 1}, {at, 0, 2}});
                           }
                           return out;
                       }()},
        SeriesScenario{"cyclic in a window past midnight with a minute's notice",
                       K(Kind::Cyclic, At(2024, 3, 5, 22, 0, 0)).cycle(30, CycleUnit::Minute)
                           .windowEnd(At(2024, 3, 10, 1, 0, 0)).advance(1, TimeUnit::Minute),
                       At(2024, 3, 5, 21, 0, 0),
                       Seconds(At(2024, 3, 5, 21, 0, 0), At(2024, 3, 6, 1, 31, 0)),
                       NoticeThenFiring(Every(At(2024, 3, 5, 22, 0, 0), At(2024, 3, 6, 1, 0, 0), 1800), 60, 1)},
        SeriesScenario{"a snooze of a 分~ reminder survives the load and fires once",
                       K(Kind::Cyclic, At(2024, 3, 5, 8, 0, 0)).cycle(10, CycleUnit::MinuteFromLoad)
                           .snooze(At(2024, 3, 5, 10, 3, 0)),
                       At(2024, 3, 5, 10, 0, 30),
                       Seconds(At(2024, 3, 5, 10, 0, 30), At(2024, 3, 5, 10, 20, 30)),
                       {{At(2024, 3, 5, 10, 3, 0), 0, 0}, {At(2024, 3, 5, 10, 10, 30), 0, 0},
                        {At(2024, 3, 5, 10, 20, 30), 0, 0}}},
        SeriesScenario{"clock set back an hour: a new snooze and a new reminder fire, nothing twice",
                       K(Kind::Daily, At(2024, 3, 1, 11, 59, 55)).id(1),
                       At(2024, 3, 5, 11, 59, 0),
                       [](TickWalk& w) {
                           w.seconds(At(2024, 3, 5, 11, 59, 50), At(2024, 3, 5, 12, 0, 0));
                           ChangedReminders changed;
                           w.again(At(2024, 3, 5, 11, 0, 0), At(2024, 3, 5, 11, 10, 0), changed);
                           w.cache[0].xctx = 1;
                           w.cache[0].txdate = At(2024, 3, 5, 11, 15, 0);
                           changed.snoozed.insert(1);
                           w.again(At(2024, 3, 5, 11, 10, 1), At(2024, 3, 5, 11, 20, 0), changed);
                           w.cache.append(K(Kind::Once, At(2024, 3, 5, 11, 40, 0)).id(2));
                           changed.saved.insert(2);
                           w.again(At(2024, 3, 5, 11, 20, 1), At(2024, 3, 5, 12, 0, 0), changed);
                           w.seconds(At(2024, 3, 5, 12, 0, 1), At(2024, 3, 5, 12, 1, 0));
                       },
                       {{At(2024, 3, 5, 11, 59, 55), 0, 0}, {At(2024, 3, 5, 11, 15, 0), 0, 0},
                        {At(2024, 3, 5, 11, 40, 0), 0, 0}}},
        SeriesScenario{"yearly cycle of 2147483647 with a notice, started in the past: loads and stays quiet",
                       K(Kind::Cyclic, At(2020, 6, 1, 9, 0, 0)).cycle(Int32Max, CycleUnit::Year).advance(1, TimeUnit::Day),
                       At(2024, 5, 30, 8, 0, 0),
                       Daily(At(2024, 5, 25), 14, 9, 0, 0),
                       {}},
        SeriesScenario{"yearly cycle of 178956971 with a notice: one notice, the firing, no next series",
                       K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 0)).cycle(178956971, CycleUnit::Year).advance(1, TimeUnit::Day),
                       At(2024, 3, 1, 0, 0, 0),
                       Daily(At(2024, 3, 1), 10, 9, 0, 0),
                       {{At(2024, 3, 4, 9), 1, 1}, {At(2024, 3, 5, 9), 0, 0}}},
        SeriesScenario{"monthly cycle and notice of 2147483647 minutes: the notices run from the load",
                       K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 0)).cycle(Int32Max, CycleUnit::Month)
                           .advance(Int32Max, TimeUnit::Minute),
                       At(2024, 3, 5, 8, 58, 0),
                       Seconds(At(2024, 3, 5, 8, 58, 0), At(2024, 3, 5, 9, 1, 0)),
                       {{At(2024, 3, 5, 8, 58), 1, 2}, {At(2024, 3, 5, 8, 59), 1, 1}, {At(2024, 3, 5, 9, 0), 0, 0}}}),
    [](const ::testing::TestParamInfo<SeriesScenario>& param) { return "case" + std::to_string(param.index); });

// The reminder's own firing plans the next series first, so its copy carries the full units again.
TEST(AdvanceSeriesTest, OnceWithTwoDaysNoticeFiresTwoDaysThenOneDayBefore)
{
    TickWalk w = LoadedAt(K(Kind::Once, At(2024, 3, 10, 10, 0, 0)).advance(2, TimeUnit::Day), At(2024, 3, 1, 12, 0, 0));
    w.daily(At(2024, 3, 7), 5, 10, 0, 0);
    EXPECT_EQ(Firings(w), (std::vector<Firing>{{At(2024, 3, 8, 10), 1, 2},
                                               {At(2024, 3, 9, 10), 1, 1},
                                               {At(2024, 3, 10, 10), 0, 2}}));
}

TEST(AdvanceSeriesTest, DailyWithTwoHoursNoticeRepeatsTheSeriesEveryDay)
{
    TickWalk w = LoadedAt(K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).advance(2, TimeUnit::Hour), At(2024, 3, 5, 7, 0, 0));
    w.seconds(At(2024, 3, 5, 7, 0, 0), At(2024, 3, 6, 10, 30, 0));
    EXPECT_EQ(Firings(w), (std::vector<Firing>{{At(2024, 3, 5, 8), 1, 2},
                                               {At(2024, 3, 5, 9), 1, 1},
                                               {At(2024, 3, 5, 10), 0, 2},
                                               {At(2024, 3, 6, 8), 1, 2},
                                               {At(2024, 3, 6, 9), 1, 1},
                                               {At(2024, 3, 6, 10), 0, 2}}));
}

TEST(AdvanceSeriesTest, LoadInsideTheAdvancePeriodJoinsTheSeriesOnTheGrid)
{
    // Loaded at 08:40:30 for 10:00:00 with 3 hours of notice: the next notice is at 09:00:00, one hour left.
    TickWalk w = LoadedAt(K(Kind::Once, At(2024, 3, 5, 10, 0, 0)).advance(3, TimeUnit::Hour), At(2024, 3, 5, 8, 40, 30));
    w.seconds(At(2024, 3, 5, 8, 40, 30), At(2024, 3, 5, 10, 0, 30));
    EXPECT_EQ(Firings(w), (std::vector<Firing>{{At(2024, 3, 5, 9), 1, 1}, {At(2024, 3, 5, 10), 0, 3}}));
}

TEST(AdvanceSeriesTest, CyclicMinutesWithNoticeFiresEachMinuteBeforeTheNextOccurrence)
{
    TickWalk w = LoadedAt(K(Kind::Cyclic, At(2024, 3, 5, 9, 0, 0)).cycle(10, CycleUnit::Minute).advance(3, TimeUnit::Minute),
                          At(2024, 3, 5, 8, 0, 0));
    w.seconds(At(2024, 3, 5, 8, 0, 0), At(2024, 3, 5, 9, 10, 30));
    EXPECT_EQ(Firings(w), (std::vector<Firing>{{At(2024, 3, 5, 8, 57), 1, 3},
                                               {At(2024, 3, 5, 8, 58), 1, 2},
                                               {At(2024, 3, 5, 8, 59), 1, 1},
                                               {At(2024, 3, 5, 9, 0), 0, 3},
                                               {At(2024, 3, 5, 9, 7), 1, 3},
                                               {At(2024, 3, 5, 9, 8), 1, 2},
                                               {At(2024, 3, 5, 9, 9), 1, 1},
                                               {At(2024, 3, 5, 9, 10), 0, 3}}));
}

TEST(AdvanceSeriesTest, LunarMonthlySeriesStartsAgainWithFullUnitsEachMonth)
{
    const DateTime first = Lunar(2024, 3, 10, false, 9);
    TickWalk w = LoadedAt(K(Kind::LunarMonthly, first).day(10).advance(1, TimeUnit::Day), first.addDays(-5));
    w.daily(first.addDays(-5), 40, 9, 0, 0);
    const DateTime second = Lunar(2024, 4, 10, false, 9);
    EXPECT_EQ(Firings(w), (std::vector<Firing>{{first.addDays(-1), 1, 1},
                                               {first, 0, 1},
                                               {second.addDays(-1), 1, 1},
                                               {second, 0, 1}}));
}

TEST(RepeatLimitTest, CountsOnlyOwnFiringsAndStoresTheCounterInStoredMode)
{
    for (const int32_t mode : {CountMode::InMemory, CountMode::Stored}) {
        TickWalk w = LoadedAt(K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).advance(1, TimeUnit::Hour).repeatLimit(2, mode),
                              At(2024, 3, 1, 0, 0, 0));
        for (int day = 0; day < 4; ++day) {
            w.daily(At(2024, 3, 1).addDays(day), 1, 9, 0, 0);
            w.daily(At(2024, 3, 1).addDays(day), 1, 10, 0, 0);
        }
        // Advance notices do not count: two days of notice plus reminder, then silence.
        EXPECT_EQ(w.fired.size(), 4u) << "mode " << mode;
        EXPECT_EQ(w.cache[0].cfjs, 2);
        if (mode == CountMode::Stored) {
            ASSERT_EQ(w.writer.writes.size(), 2u);
            EXPECT_EQ(w.writer.writes[0].what, u"counter"_qs);
            EXPECT_EQ(w.writer.writes[0].value, 1);
            EXPECT_EQ(w.writer.writes[1].value, 2);
        } else {
            EXPECT_TRUE(w.writer.writes.empty());
        }
    }
}

TEST(SnoozeTest, FiresAtTheSnoozeMomentOnceAndClearsIt)
{
    TickWalk w(ReminderList{K(Kind::Once, At(2024, 3, 5, 10, 0, 0)).id(7).snooze(At(2024, 3, 5, 10, 5, 0)).paused()});
    w.seconds(At(2024, 3, 5, 9, 59, 0), At(2024, 3, 5, 10, 6, 0));
    EXPECT_EQ(w.fired, std::vector<DateTime>{At(2024, 3, 5, 10, 5, 0)});
    ASSERT_EQ(w.writer.writes.size(), 1u);
    EXPECT_EQ(w.writer.writes[0].what, u"snooze"_qs);
    EXPECT_EQ(w.writer.writes[0].id, 7);
    EXPECT_EQ(w.writer.writes[0].value, 0);
    EXPECT_EQ(w.writer.writes[0].moment, At(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(w.cache[0].xctx, 0);
    EXPECT_EQ(w.cache[0].txdate, w.cache[0].ksdate);
}

TEST(SnoozeTest, AnOverdueSnoozeIsClearedWithoutFiringAndTheOwnScheduleResumes)
{
    TickWalk w(ReminderList{K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).snooze(At(2024, 3, 5, 10, 5, 0))});
    w.tick(At(2024, 3, 5, 10, 7, 0));
    EXPECT_TRUE(w.fired.empty());
    ASSERT_EQ(w.writer.writes.size(), 1u);
    EXPECT_EQ(w.cache[0].xctx, 0);
    w.daily(At(2024, 3, 6), 1, 10, 0, 0);
    EXPECT_EQ(w.fired, std::vector<DateTime>{At(2024, 3, 6, 10, 0, 0)});
}

TEST(SnoozeTest, WaitingForASnoozeHoldsTheOwnSchedule)
{
    TickWalk w(ReminderList{K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).snooze(At(2024, 3, 5, 11, 0, 0))});
    w.seconds(At(2024, 3, 5, 9, 59, 58), At(2024, 3, 5, 10, 0, 2));
    EXPECT_TRUE(w.fired.empty());
    EXPECT_TRUE(w.writer.writes.empty());
}

TEST(DueListTest, DueCopiesComeInCacheOrderAndOwnTheirTexts)
{
    ReminderList cache{K(Kind::Once, At(2024, 3, 5, 10, 0, 0)).id(3), K(Kind::Daily, At(2024, 3, 1, 9, 0, 0)).id(4),
                       K(Kind::Daily, At(2024, 3, 1, 10, 0, 0)).id(5)};
    RecordingWriter writer;
    ReminderList due{K(Kind::Once, At(2000, 1, 1)).id(99)};
    DueComputation(At(2024, 3, 5, 10, 0, 0), writer).run(cache, due);
    ASSERT_EQ(due.size(), 2);
    EXPECT_EQ(due[0].id, 3);
    EXPECT_EQ(due[1].id, 5);
    due[0].txbt = QStringLiteral("changed");
    EXPECT_EQ(cache[0].txbt, u"标题"_qs);
}

TEST(DisplayStateTest, DateRangeEndsWithStateFive)
{
    const ReminderRecord r = K(Kind::Daily, At(2024, 3, 1, 9, 0, 0)).range(At(2024, 3, 10, 9, 0, 0));
    EXPECT_EQ(ReminderState(r, At(2024, 3, 10, 8, 59, 59)), DisplayState::RangeActive);
    EXPECT_EQ(ReminderState(r, At(2024, 3, 10, 9, 0, 0)), DisplayState::RangeEnded);
    EXPECT_EQ(ReminderState(r, At(2024, 3, 11, 9, 0, 0)), DisplayState::RangeEnded);
}

} // namespace
} // namespace tavrin
