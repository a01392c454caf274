#include "DueComputation.h"

#include "LunarOccurrence.h"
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

DateTime withDayAndTime(DateTime month, int64_t day, DateTime timeSource)
{
    const int clamped = static_cast<int>(std::clamp<int64_t>(day, 1, month.daysInMonth()));
    return DateTime::fromParts(month.year(), month.month(), clamped).addSeconds(timeSource.secondOfDay());
}

} // namespace

DueComputation::DueComputation(DateTime now, ReminderRowWriter& writer)
    : m_today(CalendarDay::of(now))
    , m_now(now)
    , m_writer(writer)
{
}

void DueComputation::run(ReminderList& cache, ReminderList& due)
{
    due.clear();
    for (ReminderRecord& r : cache) {
        Outcome out;
        DateTime reference = r.ksdate;
        bool evaluateKind = true;
        if (r.xctx == 1) {
            if (m_now > r.txdate) {
                // The snooze went by unseen: drop it and fall back to the own schedule.
                // The old moment stays the reference for this tick, paused or not.
                reference = r.txdate;
                clearSnooze(r);
            } else {
                evaluateKind = false;
                if (m_now == r.txdate) {
                    out.fired = true;
                    clearSnooze(r);
                }
            }
        } else if (r.txzt == 1) {
            evaluateKind = false;
        }

        if (evaluateKind && r.cfcs > 0 && r.cfjs >= r.cfcs) {
            evaluateKind = false;
        }
        if (evaluateKind && r.ksdate != r.jsdate && HasDateRange(r)
            && (m_today.dayNumber < r.ksdate.dayNumber() || m_today.dayNumber > r.jsdate.dayNumber())) {
            evaluateKind = false;
        }
        if (evaluateKind) {
            r.sftq = 0;
            evaluate(r, reference, out);
        }

        if (!out.fired) {
            continue;
        }
        if (r.cfcs >= 1 && r.sftq == 0) {
            ++r.cfjs;
            if (r.cfcsdw == CountMode::Stored) {
                m_writer.WriteRepeatCounter(r.id, r.cfjs);
            }
        }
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
        out.fired = m_now == reference;
        return;
    }
    if (m_now >= r.ksdate) {
        if (m_now == reference) {
            out.fired = true;
            planAdvanceFrom(r, r.ksdate, setsUnitsLeft);
        }
    } else if (m_now == r.tqdate) {
        fireAsAdvance(r, out);
    }
}

void DueComputation::evaluateDaily(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    if (r.tqsj < 1) {
        out.fired = timeIs(reference) && !WeekdayListed(r.notxweek, m_today.weekday);
        return;
    }
    if (WeekdayListed(r.notxweek, m_today.weekday)) {
        return;
    }
    if (timeIs(reference)) {
        out.fired = true;
        planAdvanceFrom(r, m_now.addDays(1), true);
    } else if (timeIs(r.tqdate)) {
        fireAsAdvance(r, out);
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
        planAdvanceFrom(r, m_now.addDays(7), true);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateMonthly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    const auto dayMatches = [&] { return m_today.day == matchDay(FieldNumber(r.txdays), m_today.daysInMonth); };
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && dayMatches();
        return;
    }
    if (timeIs(reference) && dayMatches()) {
        out.fired = true;
        planAdvanceFrom(r, withDayAndTime(m_now.addMonths(1), FieldNumber(r.txdays), r.ksdate), true);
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
        planAdvanceFrom(r, withDayAndTime(m_now.addYears(1), FieldNumber(r.txdays), r.ksdate), true);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateCyclic(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    const int32_t n = r.cfsj;
    // A zero interval never fires.
    if (n == 0 && r.cfdw != CycleUnit::DayOfMonthStep) {
        return;
    }
    const DateTime& start = r.ksdate;
    // Counting starts at the start moment: before it only advance notices fire.
    const bool started = m_now >= start;
    bool matches = false;
    DateTime next;
    switch (r.cfdw) {
    case CycleUnit::Minute: {
        const int startTime = r.kstime.secondOfDay();
        const int windowEnd = r.jstime.secondOfDay();
        int64_t h = 0;
        if (startTime != windowEnd) {
            if (m_today.secondOfDay < startTime || m_today.secondOfDay > windowEnd) {
                return;
            }
            // Minutes since the window opened today.
            h = m_today.secondOfDay / 60 - startTime / 60;
        } else {
            h = UnitsBetween(m_now, start, TimeUnit::Minute);
        }
        matches = started && m_now.second() == start.second() && h % n == 0;
        next = m_now.addSeconds(int64_t{n} * 60);
        break;
    }
    case CycleUnit::Hour:
        matches = started && m_now.secondOfDay() % 3600 == start.secondOfDay() % 3600
            && UnitsBetween(m_now, start, TimeUnit::Hour) % n == 0;
        next = m_now.addSeconds(int64_t{n} * 3600);
        break;
    case CycleUnit::Day:
        matches = started && timeIs(r.kstime) && UnitsBetween(m_now, start, TimeUnit::Day) % n == 0;
        next = m_now.addDays(n);
        break;
    case CycleUnit::Week:
        // Every n-th week on the weekday of the start.
        matches = started && timeIs(r.kstime) && m_today.weekday == start.weekday()
            && UnitsBetween(m_now, start, TimeUnit::Week) % n == 0;
        next = m_now.addDays(int64_t{n} * 7);
        break;
    case CycleUnit::Month:
        matches = started && timeIs(r.kstime) && m_today.day == matchDay(start.day(), m_today.daysInMonth)
            && UnitsBetween(m_now, start, TimeUnit::Month) % n == 0;
        if (matches) {
            next = withDayAndTime(m_now.addMonths(n), start.day(), start);
        }
        break;
    case CycleUnit::Year:
        matches = started && timeIs(r.kstime) && m_today.month == start.month()
            && m_today.day == matchDay(start.day(), m_today.daysInMonth)
            && UnitsBetween(m_now, start, TimeUnit::Year) % n == 0;
        if (matches) {
            next = withDayAndTime(m_now.addYears(n), start.day(), start);
        }
        break;
    case CycleUnit::DayOfMonthStep:
        out.fired = started && timeIs(reference) && (m_today.day - int64_t{n}) % 10 == 0;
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
        planAdvanceFrom(r, next, true);
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::evaluateLunarMonthly(ReminderRecord& r, DateTime reference, Outcome& out) const
{
    if (!m_today.lunar) {
        return;
    }
    const LunarDate& lunar = *m_today.lunar;
    const auto dayMatches = [&] {
        return lunar.day == std::min<int64_t>(m_today.lunarMonthDays, FieldNumber(r.txdays));
    };
    if (r.tqsj < 1) {
        out.fired = timeIs(r.kstime) && dayMatches();
        return;
    }
    if (timeIs(reference) && dayMatches()) {
        out.fired = true;
        const int64_t day = FieldNumber(r.txdays);
        const LunarMonth next = NextLunarMonth({lunar.year, lunar.month, lunar.leap});
        if (const auto date = LunarMatchDay(next, day)) {
            planAdvanceFrom(r, date->addSeconds(m_today.secondOfDay), true);
        }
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
        const auto month = static_cast<int>(FieldNumber(r.txmonth));
        if (const auto date = LunarMatchDay({lunar.year + 1, month, leap}, FieldNumber(r.txdays))) {
            planAdvanceFrom(r, date->addSeconds(m_today.secondOfDay), true);
        }
    } else {
        advanceCheck(r, out);
    }
}

void DueComputation::fireAsAdvance(ReminderRecord& r, Outcome& out) const
{
    out.fired = true;
    out.advance = true;
    r.sftq = 1;
    r.tqdate = AddUnits(m_now, AdvanceUnitOf(r), 1);
}

void DueComputation::advanceCheck(ReminderRecord& r, Outcome& out) const
{
    if (m_now == r.tqdate) {
        fireAsAdvance(r, out);
    }
}

void DueComputation::planAdvanceFrom(ReminderRecord& r, DateTime occurrence, bool setsUnitsLeft)
{
    r.tqdate = AddUnits(occurrence, AdvanceUnitOf(r), -int64_t{r.tqsj});
    if (setsUnitsLeft) {
        r.tqsy = r.tqsj;
    }
}

void DueComputation::clearSnooze(ReminderRecord& r)
{
    r.xctx = 0;
    r.txdate = r.ksdate;
    m_writer.WriteSnooze(r.id, 0, r.ksdate);
}

} // namespace tavrin
