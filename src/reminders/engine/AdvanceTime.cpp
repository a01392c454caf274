#include "AdvanceTime.h"

#include "CalendarDay.h"
#include "LunarOccurrence.h"
#include "ReminderRules.h"
#include "UnitArithmetic.h"

#include "calendar/LunarCalendar.h"

#include <algorithm>
#include <optional>

namespace tavrin {

namespace {

DateTime onDay(int year, int month, int64_t day, DateTime timeSource)
{
    const int clamped = static_cast<int>(std::clamp<int64_t>(day, 1, DateTime::daysInMonth(year, month)));
    return DateTime::fromParts(year, month, clamped).addSeconds(timeSource.secondOfDay());
}

// The first of today and the next seven days, at the reminder's time, that is not before now
// and whose weekday passes the test.
template <typename WeekdayTest>
std::optional<DateTime> firstDayFrom(DateTime now, DateTime timeSource, WeekdayTest accepts)
{
    for (int i = 0; i <= 7; ++i) {
        const DateTime candidate = AtTimeOf(now.addDays(i), timeSource);
        if (candidate >= now && accepts(candidate.weekday())) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The first firing of a cyclic reminder at or after now.
std::optional<DateTime> nextCyclic(const ReminderRecord& r, DateTime now)
{
    const int64_t n = r.cfsj;
    const DateTime start = r.ksdate;
    if (n <= 0) {
        return std::nullopt;
    }
    if (now <= start) {
        return start;
    }
    const int64_t elapsed = start.secondsTo(now);
    switch (r.cfdw) {
    case CycleUnit::Minute: {
        const int startTime = r.kstime.secondOfDay();
        const int windowEnd = r.jstime.secondOfDay();
        if (startTime == windowEnd) {
            const int64_t step = n * 60;
            return start.addSeconds((elapsed + step - 1) / step * step);
        }
        // Inside the daily window the firings run from its opening every n minutes.
        for (int i = 0; i <= 1; ++i) {
            const DateTime opening = now.datePart().addDays(i).addSeconds(startTime);
            const DateTime closing = now.datePart().addDays(i).addSeconds(windowEnd);
            DateTime candidate = opening;
            if (candidate < now) {
                const int64_t step = n * 60;
                candidate = opening.addSeconds((opening.secondsTo(now) + step - 1) / step * step);
            }
            if (candidate <= closing) {
                return candidate;
            }
        }
        return std::nullopt;
    }
    case CycleUnit::Hour: {
        const int64_t step = n * 3600;
        return start.addSeconds((elapsed + step - 1) / step * step);
    }
    case CycleUnit::Day:
    case CycleUnit::Week: {
        const int64_t step = (r.cfdw == CycleUnit::Week ? 7 : 1) * n * DateTime::SecondsPerDay;
        return start.addSeconds((elapsed + step - 1) / step * step);
    }
    case CycleUnit::Month:
    case CycleUnit::Year: {
        const int64_t monthsPerStep = (r.cfdw == CycleUnit::Year ? 12 : 1) * n;
        int64_t k = std::max<int64_t>(0, UnitsBetween(now, start, TimeUnit::Month) / monthsPerStep - 1);
        for (;; ++k) {
            const DateTime moved = start.addMonths(static_cast<int>(k * monthsPerStep));
            const DateTime candidate = onDay(moved.year(), moved.month(), start.day(), start);
            if (candidate >= now) {
                return candidate;
            }
        }
    }
    default:
        return std::nullopt;
    }
}

std::optional<DateTime> nextLunarMonthly(const ReminderRecord& r, const CalendarDay& today, DateTime now)
{
    if (!today.lunar) {
        return std::nullopt;
    }
    const int64_t day = FieldNumber(r.txdays);
    LunarMonth month{today.lunar->year, today.lunar->month, today.lunar->leap};
    for (int i = 0; i < 2; ++i) {
        const auto date = LunarMatchDay(month, day);
        if (!date) {
            return std::nullopt;
        }
        const DateTime candidate = AtTimeOf(*date, r.ksdate);
        if (candidate >= now) {
            return candidate;
        }
        month = NextLunarMonth(month);
    }
    return std::nullopt;
}

std::optional<DateTime> nextLunarYearly(const ReminderRecord& r, const CalendarDay& today, DateTime now)
{
    if (!today.lunar) {
        return std::nullopt;
    }
    const int month = static_cast<int>(FieldNumber(r.txmonth));
    const int64_t day = FieldNumber(r.txdays);
    const bool leap = r.nlry != 0;
    // A leap-month reminder waits for the next year that has that leap month.
    for (int year = today.lunar->year; year <= 2049; ++year) {
        if (leap && LunarCalendar::LeapMonthOf(year) != month) {
            continue;
        }
        const auto date = LunarMatchDay({year, month, leap}, day);
        if (!date) {
            return std::nullopt;
        }
        const DateTime candidate = AtTimeOf(*date, r.ksdate);
        if (candidate >= now) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> nextOccurrence(const ReminderRecord& r, DateTime now)
{
    switch (r.txfs) {
    case ReminderKind::Once:
    case ReminderKind::LunarOnce:
        return r.ksdate;
    case ReminderKind::Daily:
        return firstDayFrom(now, r.ksdate, [&](int weekday) { return !WeekdayListed(r.notxweek, weekday); });
    case ReminderKind::Weekly:
        return firstDayFrom(now, r.ksdate, [&](int weekday) { return WeekdayListed(r.txweek, weekday); });
    case ReminderKind::Monthly: {
        DateTime candidate = onDay(now.year(), now.month(), r.ksdate.day(), r.ksdate);
        if (candidate < now) {
            const DateTime nextMonth = now.datePart().addMonths(1);
            candidate = onDay(nextMonth.year(), nextMonth.month(), r.ksdate.day(), r.ksdate);
        }
        return candidate;
    }
    case ReminderKind::Yearly: {
        DateTime candidate = onDay(now.year(), r.ksdate.month(), r.ksdate.day(), r.ksdate);
        if (candidate < now) {
            candidate = onDay(now.year() + 1, r.ksdate.month(), r.ksdate.day(), r.ksdate);
        }
        return candidate;
    }
    case ReminderKind::Cyclic:
        return nextCyclic(r, now);
    case ReminderKind::LunarMonthly:
        return nextLunarMonthly(r, CalendarDay::of(now), now);
    case ReminderKind::LunarYearly:
        return nextLunarYearly(r, CalendarDay::of(now), now);
    default:
        return std::nullopt;
    }
}

// now cut to the grid of the unit, the smaller parts taken from the start moment.
DateTime gridPoint(DateTime now, int32_t unit, DateTime start)
{
    switch (unit) {
    case TimeUnit::Minute:
        return now.addSeconds(-(now.secondOfDay() % 60) + start.secondOfDay() % 60);
    case TimeUnit::Hour:
        return now.addSeconds(-(now.secondOfDay() % 3600) + start.secondOfDay() % 3600);
    default:
        return AtTimeOf(now, start);
    }
}

} // namespace

AdvancePlan AdvanceTime(const ReminderRecord& r, DateTime now)
{
    const auto occurrence = nextOccurrence(r, now);
    if (!occurrence) {
        return {r.tqdate, r.tqsy};
    }
    const int32_t unit = AdvanceUnitOf(r);
    const DateTime t = *occurrence;
    AdvancePlan plan{AddUnits(t, unit, -int64_t{r.tqsj}), r.tqsj};
    if (now >= plan.moment && now < t) {
        DateTime next = gridPoint(now, unit, r.ksdate);
        if (next < now) {
            next = AddUnits(next, unit, 1);
        }
        plan.moment = next;
        plan.unitsLeft = static_cast<int32_t>(UnitsBetween(t, next, unit));
    }
    return plan;
}

} // namespace tavrin
