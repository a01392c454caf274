/*
 * Decides for one second which cached reminders fire, through a snooze, their own schedule or an
 * advance notice. run settles snooze, pause, repeat limit and date range first, then hands the
 * reminder to the method for its kind, which reports through Outcome. Where a kind gives notices,
 * a regular firing plans the next series, and a second without a firing is checked against the
 * current plan. Counting and copying into due come last, because they depend on what was found.
 * The plan and counters live in the cached records, so each run builds on the one before.
 */
#include "DueComputation.h"

#include "AdvanceTime.h"
#include "NextOccurrence.h"
#include "ReminderRowWriter.h"
#include "ReminderRules.h"
#include "UnitArithmetic.h"

#include <algorithm>

namespace tavrin {

namespace {

// The day of a month on which a reminder for day number `day` falls: that day, or the
// month's last day when the month is shorter.
int64_t matchDay(int64_t day, int daysInMonth)
{
    return std::min<int64_t>(day, daysInMonth);
}

} // namespace

// The day's facts and the second are fixed here, so all reminders of a run are judged by the same
// moment. The writer is held by reference and must outlive this object.
DueComputation::DueComputation(DateTime now, ReminderRowWriter& writer)
    : m_today(CalendarDay::of(now))
    , m_now(now)
    , m_writer(writer)
{
}

void DueComputation::run(ReminderList& cache, ReminderList& due, const ChangedReminders* changed)
{
    due.clear();
    for (ReminderRecord& r : cache) {
        // A second evaluated again: a snoozed reminder only for its snooze.
        bool evaluateKind = true;
        // Without a changed set everything is evaluated. An id in both sets counts as saved and
        // gets the full evaluation.
        if (changed && !changed->saved.contains(r.id)) {
            if (!changed->snoozed.contains(r.id)) {
                continue;
            }
            evaluateKind = false;
        }
        Outcome out;
        DateTime reference = r.ksdate;
        if (r.xctx == 1) {
            if (m_now > r.txdate) {
                // The snooze went by unseen: drop it and fall back to the own schedule.
                // The old moment stays the reference for this tick, paused or not.
                reference = r.txdate;
                // reference has to be taken before this call, which overwrites txdate with ksdate.
                clearSnooze(r);
            } else {
                // While a snooze is waiting, and in the second it fires, the own schedule stays
                // silent.
                evaluateKind = false;
                if (m_now == r.txdate) {
                    out.fired = true;
                    clearSnooze(r);
                }
            }
        } else if (r.txzt == 1) {
            // txzt is looked at only when no snooze is set, so a snooze still fires for a paused
            // reminder.
            evaluateKind = false;
        }

        // The limit holds for each count mode, and cfcs = 0 means no limit. It also silences the
        // advance notices, but not a snooze that has just fired.
        if (evaluateKind && r.cfcs > 0 && r.cfjs >= r.cfcs) {
            evaluateKind = false;
        }
        // Outside the range advance notices are silent too, even those for an occurrence on its
        // first day. Equal ksdate and jsdate switch the range check off.
        if (evaluateKind && r.ksdate != r.jsdate && HasDateRange(r)
            && (m_today.dayNumber < r.ksdate.dayNumber() || m_today.dayNumber > r.jsdate.dayNumber())) {
            evaluateKind = false;
        }
        if (evaluateKind) {
            // Cleared before the evaluation because fireAsAdvance sets it to 1, and the counting
            // below tells a notice from a regular firing by it.
            r.sftq = 0;
            evaluate(r, reference, out);
        }

        if (!out.fired) {
            continue;
        }
        // Advance notices do not use up repeats. With cfcs = 3 the third counted firing raises
        // cfjs to 3, and the limit check above stops the next one.
        if (r.cfcs >= 1 && r.sftq == 0) {
            ++r.cfjs;
            if (r.cfcsdw == CountMode::Stored) {
                m_writer.WriteRepeatCounter(r.id, r.cfjs);
            }
        }
        // The copy is taken after the counter has moved but before tqsy drops, so it still counts
        // the notice being given: with tqsy = 3 the copy says 3 and the cache goes on with 2.
        due.append(r);
        if (out.advance) {
            --r.tqsy;
        }
    }
}

void DueComputation::evaluate(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    switch (r.txfs) {
    case ReminderKind::Once:
        evaluateOnce(r, reference, true, out);
        break;
    case ReminderKind::Daily:
        evaluateDaily(r, reference, out);
        break;
    case ReminderKind::Weekly:
        evaluateWeekly(r, reference, out);
        break;
    case ReminderKind::Monthly:
        evaluateMonthly(r, reference, out);
        break;
    case ReminderKind::Yearly:
        evaluateYearly(r, reference, out);
        break;
    case ReminderKind::Cyclic:
        evaluateCyclic(r, reference, out);
        break;
    case ReminderKind::LunarOnce:
        evaluateOnce(r, reference, false, out);
        break;
    case ReminderKind::LunarMonthly:
        evaluateLunarMonthly(r, reference, out);
        break;
    case ReminderKind::LunarYearly:
        evaluateLunarYearly(r, reference, out);
        break;
    default:
        break;
    }
}

void DueComputation::evaluateOnce(ReminderRecord& r, DateTime reference, bool setsUnitsLeft, Outcome& out) const
{
    if (r.tqsj < 1) {
        // The full moment is compared, date included, unlike the recurring kinds, which compare
        // the time of day and check the date separately.
        out.fired = m_now == reference;
        return;
    }
    if (m_now >= r.ksdate) {
        if (m_now == reference) {
            out.fired = true;
            // This plan lies in the past and gives no notice by itself, as advanceCheck is reached
            // only while now is before ksdate.
            planAdvanceFrom(r, r.ksdate, setsUnitsLeft);
        }
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateDaily(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    const bool excluded = WeekdayListed(r.notxweek, m_today.weekday);
    if (r.tqsj < 1) {
        out.fired = timeIs(reference) && !excluded;
        return;
    }
    // An excluded day has no firing of its own, but may hold notices for the next day that fires.
    if (!excluded && timeIs(reference)) {
        out.fired = true;
        // Planning happens in the second of the firing, so the notices for the next occurrence are
        // in place before the next tick.
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateWeekly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && WeekdayListed(r.txweek, m_today.weekday);
        return;
    }
    if (timeIs(reference) && WeekdayListed(r.txweek, m_today.weekday)) {
        out.fired = true;
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateMonthly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    // With txdays = 31 this is the 30th in April and the last day of February.
    const auto dayMatches = [&] { return m_today.day == matchDay(FieldNumber(r.txdays), m_today.daysInMonth); };
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && dayMatches();
        return;
    }
    if (timeIs(reference) && dayMatches()) {
        out.fired = true;
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateYearly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    const auto dateMatches = [&] {
        return m_today.month == FieldNumber(r.txmonth)
            && m_today.day == matchDay(FieldNumber(r.txdays), m_today.daysInMonth);
    };
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && dateMatches();
        return;
    }
    if (timeIs(reference) && dateMatches()) {
        out.fired = true;
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

// Each cycle unit only works out whether this second is one of its firings; the shared end then
// fires and plans, or looks for a notice. The two units that return early give no advance notices.
void DueComputation::evaluateCyclic(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    const int64_t n = r.cfsj;
    // A zero interval never fires.
    if (n == 0 && r.cfdw != CycleUnit::DayOfMonthStep) {
        return;
    }
    const DateTime& start = r.ksdate;
    // Counting starts at the start moment: before it only advance notices fire.
    const bool started = m_now >= start;
    bool matches = false;
    switch (r.cfdw) {
    case CycleUnit::Minute: {
        const MinuteWindow window = MinuteWindow::of(r);
        int64_t h = 0;
        if (!window.isWholeDay()) {
            // Outside the window nothing of its own fires; a notice for the next opening may.
            if (!window.contains(m_today.secondOfDay)) {
                break;
            }
            // Inside a window the count restarts at each opening: opening at 08:00 with n = 45
            // gives 08:00, 08:45 and 09:30, wherever the start moment lies.
            h = window.minutesSinceOpening(m_today.secondOfDay);
        } else {
            h = UnitsBetween(m_now, start, TimeUnit::Minute);
        }
        matches = started && m_now.second() == start.second() && h % n == 0;
        break;
    }
    case CycleUnit::Hour:
        // The remainder of 3600 compares minute and second together: a start at 09:15:30 with n =
        // 2 fires at 11:15:30 and 13:15:30.
        matches = started && m_now.secondOfDay() % 3600 == start.secondOfDay() % 3600
            && UnitsBetween(m_now, start, TimeUnit::Hour) % n == 0;
        break;
    case CycleUnit::Day:
        matches = started && timeIs(r.kstime) && UnitsBetween(m_now, start, TimeUnit::Day) % n == 0;
        break;
    case CycleUnit::Week:
        // Every n-th week on the weekday of the start.
        matches = started && timeIs(r.kstime) && m_today.weekday == start.weekday()
            && UnitsBetween(m_now, start, TimeUnit::Week) % n == 0;
        break;
    case CycleUnit::Month:
        // A start on the 31st falls on the 30th in April, and the month count then picks every
        // n-th month.
        matches = started && timeIs(r.kstime) && m_today.day == matchDay(start.day(), m_today.daysInMonth)
            && UnitsBetween(m_now, start, TimeUnit::Month) % n == 0;
        break;
    case CycleUnit::Year:
        matches = started && timeIs(r.kstime) && m_today.month == start.month()
            && m_today.day == matchDay(start.day(), m_today.daysInMonth)
            && UnitsBetween(m_now, start, TimeUnit::Year) % n == 0;
        break;
    case CycleUnit::DayOfMonthStep:
        // n = 5 gives the 5th, 15th and 25th; n = 0 gives the 10th, 20th and 30th.
        out.fired = started && timeIs(reference) && (m_today.day - n) % 10 == 0;
        return;
    case CycleUnit::MinuteFromLoad:
        out.fired = started && m_now.second() == start.second()
            && UnitsBetween(m_now, start, TimeUnit::Minute) % n == 0;
        return;
    default:
        return;
    }
    if (r.tqsj < 1) {
        out.fired = matches;
        return;
    }
    if (matches) {
        out.fired = true;
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateLunarMonthly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    // Outside the lunar calendar neither a firing nor a pending notice is given.
    if (!m_today.lunar) {
        return;
    }
    const LunarDate& lunar = *m_today.lunar;
    // A txdays of 30 falls on the 29th in a lunar month of 29 days.
    const auto dayMatches = [&] {
        return lunar.day == std::min<int64_t>(m_today.lunarMonthDays, FieldNumber(r.txdays));
    };
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && dayMatches();
        return;
    }
    if (timeIs(reference) && dayMatches()) {
        out.fired = true;
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateLunarYearly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    if (!m_today.lunar) {
        return;
    }
    const LunarDate& lunar = *m_today.lunar;
    const bool leap = r.nlry != 0;
    // The ordinary and the leap month of a number are different months: a yearly reminder
    // falls in the one its leap flag names.
    const auto dateMatches = [&] {
        return lunar.month == FieldNumber(r.txmonth) && lunar.leap == leap
            && lunar.day == std::min<int64_t>(m_today.lunarMonthDaysFor(leap), FieldNumber(r.txdays));
    };
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && dateMatches();
        return;
    }
    if (timeIs(reference) && dateMatches()) {
        out.fired = true;
        planNextSeries(r);
    } else {
        advanceCheck(r, out);
    }
}

// Moves the plan one unit on from now but leaves tqsy to run, which lowers it after copying the
// record. With three minutes before 10:00 the notices come at 09:57, 09:58 and 09:59, and tqsy
// reaches 0 before the occurrence.
void DueComputation::fireAsAdvance(ReminderRecord& r, Outcome& out) const
{
    out.fired = true;
    out.advance = true;
    r.sftq = 1;
    r.tqdate = AddUnits(m_now, AdvanceUnitOf(r), 1);
}

void DueComputation::advanceCheck(ReminderRecord& r, Outcome& out) const
{
    // A series gives at most its units' worth of notices, so a plan that missed its
    // occurrence cannot run on past it.
    if (r.tqsy >= 1 && m_now == r.tqdate) {
        fireAsAdvance(r, out);
    }
}

void DueComputation::planNextSeries(ReminderRecord& r) const
{
    // From the occurrence the reminder really fires on next, after this second.
    if (const auto plan = NextAdvanceSeries(r, m_now.addSeconds(1))) {
        r.tqdate = plan->moment;
        r.tqsy = plan->unitsLeft;
    } else {
        // Zero units are enough to silence advanceCheck, so the old tqdate may stay.
        r.tqsy = 0;
    }
}

void DueComputation::planAdvanceFrom(ReminderRecord& r, DateTime occurrence, bool setsUnitsLeft)
{
    // tqsj is widened before the minus sign, so that even the smallest 32-bit value can be
    // negated.
    r.tqdate = AddUnits(occurrence, AdvanceUnitOf(r), -int64_t{r.tqsj});
    if (setsUnitsLeft) {
        r.tqsy = r.tqsj;
    }
}

// Ends the snooze in the cache and in the row together, so that a later load does not bring it
// back. txdate returns to ksdate in both.
void DueComputation::clearSnooze(ReminderRecord& r)
{
    r.xctx = 0;
    r.txdate = r.ksdate;
    m_writer.WriteSnooze(r.id, 0, r.ksdate);
}

} // namespace tavrin
