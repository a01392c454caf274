/*
 * Answers which reminders belong to a calendar day, by date alone and without regard to the
 * present moment. The list, the count and the single check share occursOn, so they agree with one
 * another. It first rules out used-up counters and days outside the date range, then applies the
 * rule of the reminder's kind, with cyclic ones handled by cyclicOccursOn.
 */
#include "DayList.h"

#include "CalendarDay.h"
#include "NextOccurrence.h"
#include "ReminderRules.h"
#include "UnitArithmetic.h"

#include <algorithm>

namespace tavrin {

namespace {

// A wanted day beyond the month's end falls on its last day: 31 matches the 30th in April. A
// wanted 0 matches no day.
bool dayMatches(int day, int64_t wanted, int daysInMonth)
{
    return day == std::min<int64_t>(wanted, daysInMonth);
}

// A minute or hour cycle, with or without a daily window: whether a firing falls on the day.
bool cycleFiresOnDay(const ReminderRecord& r, const CalendarDay& x)
{
    // One lookup from midnight is enough: if the first firing found lies on a later day, this day
    // has none.
    const auto next = NextCyclicFiring(r, x.date());
    return next && next->dayNumber() == x.dayNumber;
}

bool cyclicOccursOn(const ReminderRecord& r, const CalendarDay& x)
{
    const int32_t n = r.cfsj;
    // Nothing before the start day, and a zero interval never fires.
    if (x.dayNumber < r.ksdate.dayNumber() || (n == 0 && r.cfdw != CycleUnit::DayOfMonthStep)) {
        return false;
    }
    const DateTime start = r.ksdate;
    switch (r.cfdw) {
    case CycleUnit::Minute:
    case CycleUnit::Hour:
    case CycleUnit::MinuteFromLoad:
        // "分~" counts from ksdate, which a load sets to the load moment.
        return cycleFiresOnDay(r, x);
    case CycleUnit::Day:
        // With n = 3 and a start on day number 100, days 100, 103 and 106 match. The zero check
        // above also protects this and the following remainders from division by zero.
        return (x.dayNumber - start.dayNumber()) % n == 0;
    case CycleUnit::Week:
        return x.weekday == start.weekday() && UnitsBetween(x.date(), start, TimeUnit::Week) % n == 0;
    case CycleUnit::Month:
        return UnitsBetween(x.date(), start, TimeUnit::Month) % n == 0 && dayMatches(x.day, start.day(), x.daysInMonth);
    case CycleUnit::Year:
        return UnitsBetween(x.date(), start, TimeUnit::Year) % n == 0 && x.month == start.month()
            && dayMatches(x.day, start.day(), x.daysInMonth);
    case CycleUnit::DayOfMonthStep:
        // n = 5 gives the 5th, 15th and 25th. n = 0 is valid here and gives the 10th, 20th and
        // 30th, which is why the zero check above lets this unit through.
        return (x.day - int64_t{n}) % 10 == 0;
    default:
        return false;
    }
}

bool occursOn(const ReminderRecord& r, const CalendarDay& x)
{
    // A used-up counter hides the reminder only in the Stored mode; with another count mode it
    // stays listed.
    if (r.cfcs >= 1 && r.cfjs >= r.cfcs && r.cfcsdw == CountMode::Stored) {
        return false;
    }
    // Whole days are compared, so both the first and the last day of the range belong to it,
    // whatever their times.
    if (HasDateRange(r) && (x.dayNumber < r.ksdate.dayNumber() || x.dayNumber > r.jsdate.dayNumber())) {
        return false;
    }
    switch (r.txfs) {
    case ReminderKind::Once:
    case ReminderKind::LunarOnce:
        return x.dayNumber == r.ksdate.dayNumber();
    case ReminderKind::Daily:
        return !WeekdayListed(r.notxweek, x.weekday);
    case ReminderKind::Weekly:
        return WeekdayListed(r.txweek, x.weekday);
    case ReminderKind::Monthly:
        return dayMatches(x.day, FieldNumber(r.txdays), x.daysInMonth);
    case ReminderKind::Yearly:
        return x.month == FieldNumber(r.txmonth) && dayMatches(x.day, FieldNumber(r.txdays), x.daysInMonth);
    case ReminderKind::Cyclic:
        return cyclicOccursOn(r, x);
    case ReminderKind::LunarMonthly:
        // x.lunar is tested first because it is empty outside the lunar calendar, where the
        // reminder then does not occur.
        return x.lunar && dayMatches(x.lunar->day, FieldNumber(r.txdays), x.lunarMonthDays);
    case ReminderKind::LunarYearly:
        return x.lunar && x.lunar->month == FieldNumber(r.txmonth) && x.lunar->leap == (r.nlry != 0)
            && dayMatches(x.lunar->day, FieldNumber(r.txdays), x.lunarMonthDays);
    default:
        return false;
    }
}

} // namespace

bool OccursOnDay(const ReminderRecord& record, DateTime date)
{
    return occursOn(record, CalendarDay::of(date));
}

void DayList(const ReminderList& cache, DateTime date, ReminderList& out)
{
    // out must not be the cache itself, since it is emptied before the cache is read.
    out.clear();
    const CalendarDay x = CalendarDay::of(date.datePart());
    for (const ReminderRecord& r : cache) {
        if (occursOn(r, x)) {
            out.append(r);
        }
    }
}

int DayCount(const ReminderList& cache, DateTime date)
{
    const CalendarDay x = CalendarDay::of(date.datePart());
    int count = 0;
    for (const ReminderRecord& r : cache)
        count += occursOn(r, x) ? 1 : 0;
    return count;
}

void SortByStartTime(ReminderList& list)
{
    // Only the time of day counts, so 08:00 sorts before 09:00 even when its start date is later.
    // Equal times keep the order they had in the list.
    std::stable_sort(list.begin(), list.end(), [](const ReminderRecord& a, const ReminderRecord& b) {
        return a.ksdate.secondOfDay() < b.ksdate.secondOfDay();
    });
}

} // namespace tavrin
