/*
 * Searches forward from a given moment for a reminder's next firing. NextOccurrence first lifts
 * the starting point to the first day of a date range, then picks a search by kind; cyclic
 * reminders go on to NextCyclicFiring, which picks again by unit. Fixed steps are computed
 * directly on a grid laid from the start, while calendar and lunar kinds try a few candidate days
 * in rising order and take the first that is not too early. ksdate supplies the time of day
 * throughout, and nothing is kept between calls.
 */
#include "NextOccurrence.h"

#include "CalendarDay.h"
#include "LunarOccurrence.h"
#include "ReminderRules.h"
#include "UnitArithmetic.h"

#include "calendar/LunarCalendar.h"

#include <algorithm>

namespace tavrin {

namespace {

// Clamps the day into its month, so day 31 in April gives the 30th, and adds the time of day of
// timeSource. The year and month are checked first because daysInMonth and the narrowing to int
// need them in range.
std::optional<DateTime> onDay(int64_t year, int64_t month, int64_t day, DateTime timeSource)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return std::nullopt;
    }
    const int y = static_cast<int>(year);
    const int m = static_cast<int>(month);
    const int clamped = static_cast<int>(std::clamp<int64_t>(day, 1, DateTime::daysInMonth(y, m)));
    return DateTime::fromParts(y, m, clamped).addSeconds(timeSource.secondOfDay());
}

// Rounds up for a positive b: 61 over 60 gives (61 + 59) / 60 = 2. Zero or a negative a gives 0,
// which keeps a step grid from reaching back before its start.
int64_t ceilDiv(int64_t a, int64_t b)
{
    return a <= 0 ? 0 : (a + b - 1) / b;
}

// The first of `from`'s day and the next seven days, at the reminder's time, that is not
// before `from` and whose weekday passes the test.
template <typename WeekdayTest>
std::optional<DateTime> firstDayFrom(DateTime from, DateTime timeSource, WeekdayTest accepts)
{
    // Eight days, not seven: when today's weekday is the only one accepted and its time has
    // already gone by, the match is the same weekday a week on, at i = 7.
    for (int i = 0; i <= 7; ++i) {
        const DateTime candidate = AtTimeOf(from.addDays(i), timeSource);
        if (candidate >= from && accepts(candidate.weekday())) {
            return candidate;
        }
    }
    return std::nullopt;
}

// start + k·step for the least k ≥ 0 that is not before `from`.
DateTime onStepGrid(DateTime start, int64_t stepSeconds, DateTime from)
{
    // From a start at 08:00 with a step of 600 seconds, a search from 08:25 has 1500 seconds to
    // cover, rounds up to 3 steps and lands on 08:30.
    return start.addSeconds(ceilDiv(start.secondsTo(from), stepSeconds) * stepSeconds);
}

// Each day's window has a grid of its own, so the step starts over at every opening. With a window
// from 22:00 to 02:00, a step of 30 minutes and a search from 01:10, the window of the day before
// is still open: 11400 seconds from its opening round up to 7 steps, which is 01:30.
std::optional<DateTime> nextInWindow(const ReminderRecord& r, int64_t n, DateTime from)
{
    const MinuteWindow window = MinuteWindow::of(r);
    const int64_t step = n * 60;
    const DateTime lower = std::max(from, r.ksdate);
    // The window that opened the day before may still be open (past midnight); after the
    // window of the day after, every later one is the same again.
    for (int i = -1; i <= 1; ++i) {
        const DateTime day = lower.datePart().addDays(i);
        const DateTime opening = day.addSeconds(window.opening);
        const DateTime closing = day.addDays(window.wraps() ? 1 : 0).addSeconds(window.closing);
        // Firings run on the minutes from the opening's minute, at the second of the start.
        const DateTime grid = day.addSeconds(window.opening / 60 * 60 + r.ksdate.second());
        // The grid may begin before the opening, since it takes its second from the start. With an
        // opening at 08:00:30 and a start second of 10, the grid's first point 08:00:10 is too
        // early, and a 10-minute step fires first at 08:10:10.
        const DateTime earliest = std::max({lower, opening, grid});
        if (earliest > closing) {
            continue;
        }
        const DateTime candidate = onStepGrid(grid, step, earliest);
        // The next step may overshoot the closing; the following day's window is then tried from
        // its own opening.
        if (candidate <= closing) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Fires on the days of the month that differ from cfsj by a multiple of ten: 5 gives the 5th, 15th
// and 25th. The count starts afresh each month, so the gap across a month's end is not always ten
// days, and days are tried one by one.
std::optional<DateTime> nextDayOfMonthStep(const ReminderRecord& r, DateTime from)
{
    const DateTime lower = std::max(from, r.ksdate);
    for (int i = 0; i <= 31; ++i) {
        const DateTime candidate = AtTimeOf(lower.addDays(i), r.ksdate);
        if (candidate >= lower && (candidate.day() - int64_t{r.cfsj}) % 10 == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Counts months as year * 12 + month - 1 and steps from the start's month; monthsPerStep must be
// positive. The day is taken from the start each time, not from the previous firing, so a monthly
// cycle begun on 31 January falls on the last of February and on 31 March again.
std::optional<DateTime> nextCalendarCycle(const ReminderRecord& r, int64_t monthsPerStep, DateTime from)
{
    const DateTime start = r.ksdate;
    if (from <= start) {
        return start;
    }
    const int64_t startIndex = int64_t{start.year()} * 12 + start.month() - 1;
    const int64_t fromIndex = int64_t{from.year()} * 12 + from.month() - 1;
    // The firing in from's month or the one after it; two steps are always enough.
    for (int64_t k = (fromIndex - startIndex) / monthsPerStep, last = k + 2; k <= last; ++k) {
        const int64_t index = startIndex + k * monthsPerStep;
        const auto candidate = onDay(index / 12, index % 12 + 1, start.day(), start);
        if (!candidate) {
            return std::nullopt;
        }
        // The first k is rounded down, so its firing may be over already: from 31 March 09:00, a
        // two-month cycle begun on 31 January at 08:00 passes over 31 March 08:00 and gives 31
        // May.
        if (*candidate >= from) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Tries the lunar month that holds from, then the one after it, which may be a leap month: a
// monthly reminder fires in leap months too.
std::optional<DateTime> nextLunarMonthly(const ReminderRecord& r, DateTime from)
{
    const CalendarDay today = CalendarDay::of(from);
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
        if (candidate >= from) {
            return candidate;
        }
        month = NextLunarMonth(month);
    }
    return std::nullopt;
}

// Starts at the lunar year of from, which early in a Gregorian year is still the previous one, so
// a firing in month 12 that lies ahead is not missed.
std::optional<DateTime> nextLunarYearly(const ReminderRecord& r, DateTime from)
{
    const CalendarDay today = CalendarDay::of(from);
    if (!today.lunar) {
        return std::nullopt;
    }
    const int64_t month = FieldNumber(r.txmonth);
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    const int64_t day = FieldNumber(r.txdays);
    const bool leap = r.nlry != 0;
    // A leap-month reminder waits for the next year that has that leap month.
    for (int year = today.lunar->year; year <= 2049; ++year) {
        if (leap && LunarCalendar::LeapMonthOf(year) != month) {
            continue;
        }
        const auto date = LunarMatchDay({year, static_cast<int>(month), leap}, day);
        if (!date) {
            return std::nullopt;
        }
        const DateTime candidate = AtTimeOf(*date, r.ksdate);
        if (candidate >= from) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

MinuteWindow MinuteWindow::of(const ReminderRecord& r)
{
    return {r.kstime.secondOfDay(), r.jstime.secondOfDay()};
}

// A window past midnight is two pieces of the day: 22:00 to 02:00 holds 23:00 and 01:00 but not
// 12:00. Equal ends match a single second here, so whether the window is the whole day must be
// asked separately.
bool MinuteWindow::contains(int secondOfDay) const
{
    if (wraps()) {
        return secondOfDay >= opening || secondOfDay <= closing;
    }
    return secondOfDay >= opening && secondOfDay <= closing;
}

int MinuteWindow::minutesSinceOpening(int secondOfDay) const
{
    // Both times are cut to whole minutes before subtracting. In a window opening at 22:00, 01:10
    // gives 70 - 1320 + 1440 = 190.
    const int since = secondOfDay / 60 - opening / 60;
    return wraps() && secondOfDay < opening ? since + 1440 : since;
}

std::optional<DateTime> NextCyclicFiring(const ReminderRecord& r, DateTime from)
{
    const int64_t n = r.cfsj;
    // Handled before the check below because cfsj is a day here, not a step length, and 0 is a
    // usable value (the 10th, 20th and 30th). For the other units a step of zero would divide by
    // zero.
    if (r.cfdw == CycleUnit::DayOfMonthStep) {
        return nextDayOfMonthStep(r, from);
    }
    if (n <= 0) {
        return std::nullopt;
    }
    const DateTime start = r.ksdate;
    const DateTime lower = std::max(from, start);
    switch (r.cfdw) {
    case CycleUnit::Minute:
        // Equal opening and closing mean no daily window, so the grid runs on from the start
        // across midnights instead of beginning again each day.
        if (!MinuteWindow::of(r).isWholeDay()) {
            return nextInWindow(r, n, from);
        }
        return onStepGrid(start, n * 60, lower);
    case CycleUnit::MinuteFromLoad:
        return onStepGrid(start, n * 60, lower);
    case CycleUnit::Hour:
        return onStepGrid(start, n * 3600, lower);
    case CycleUnit::Day:
        return onStepGrid(start, n * DateTime::SecondsPerDay, lower);
    case CycleUnit::Week:
        return onStepGrid(start, n * 7 * DateTime::SecondsPerDay, lower);
    case CycleUnit::Month:
        return nextCalendarCycle(r, n, from);
    case CycleUnit::Year:
        return nextCalendarCycle(r, n * 12, from);
    default:
        return std::nullopt;
    }
}

std::optional<DateTime> NextOccurrence(const ReminderRecord& r, DateTime from)
{
    if (HasDateRange(r)) {
        from = std::max(from, r.ksdate.datePart());
    }
    switch (r.txfs) {
    case ReminderKind::Once:
    case ReminderKind::LunarOnce:
        return r.ksdate;
    case ReminderKind::Daily:
        // notxweek lists the weekdays left out; with all seven listed, no day passes and the
        // result is empty.
        return firstDayFrom(from, r.ksdate, [&](int weekday) { return !WeekdayListed(r.notxweek, weekday); });
    case ReminderKind::Weekly:
        return firstDayFrom(from, r.ksdate, [&](int weekday) { return WeekdayListed(r.txweek, weekday); });
    case ReminderKind::Monthly: {
        // Monthly reminders fire on day txdays, whatever the day of their start.
        const int64_t day = FieldNumber(r.txdays);
        if (day < 1) {
            return std::nullopt;
        }
        // Day 31 at 09:00, searched from 30 April 10:00: April's firing is clamped to the 30th and
        // has gone by, so May gives the 31st.
        for (int i = 0; i <= 1; ++i) {
            const DateTime month = from.datePart().addMonths(i);
            const auto candidate = onDay(month.year(), month.month(), day, r.ksdate);
            if (candidate && *candidate >= from) {
                return candidate;
            }
        }
        return std::nullopt;
    }
    case ReminderKind::Yearly: {
        const int64_t day = FieldNumber(r.txdays);
        if (day < 1) {
            return std::nullopt;
        }
        for (int i = 0; i <= 1; ++i) {
            // A bad month makes onDay answer empty in both years, and so the whole search.
            const auto candidate = onDay(int64_t{from.year()} + i, FieldNumber(r.txmonth), day, r.ksdate);
            if (candidate && *candidate >= from) {
                return candidate;
            }
        }
        return std::nullopt;
    }
    case ReminderKind::Cyclic:
        return NextCyclicFiring(r, from);
    case ReminderKind::LunarMonthly:
        return nextLunarMonthly(r, from);
    case ReminderKind::LunarYearly:
        return nextLunarYearly(r, from);
    default:
        return std::nullopt;
    }
}

} // namespace tavrin
