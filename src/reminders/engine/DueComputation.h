#pragma once

#include "CalendarDay.h"
#include "ChangedReminders.h"
#include "ReminderRecord.h"

namespace tavrin {

class ReminderRowWriter;

// Which cached reminders fall due at one second. Matching is exact: a second the tick does
// not see is not made up later. The run moves the computed fields (sftq, tqdate, tqsy) and
// the repeat counters of the cache forward, clears snoozes, and asks the writer to bring
// the rows along for the snoozes and the "次~" counters; it reads nothing from the table.
class DueComputation
{
public:
    DueComputation(DateTime now, ReminderRowWriter& writer);

    // Empties due, then appends a copy of every reminder of the cache due now, in cache order.
    // With `changed` (a second that comes round again after the clock was set back), only the
    // reminders changed since are evaluated, as ChangedReminders says.
    void run(ReminderList& cache, ReminderList& due, const ChangedReminders* changed = nullptr);

private:
    struct Outcome
    {
        bool fired = false;
        bool advance = false;
    };

    void evaluate(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateOnce(ReminderRecord& r, DateTime reference, bool setsUnitsLeft, Outcome& out) const;
    void evaluateDaily(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateWeekly(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateMonthly(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateYearly(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateCyclic(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateLunarMonthly(ReminderRecord& r, DateTime reference, Outcome& out) const;
    void evaluateLunarYearly(ReminderRecord& r, DateTime reference, Outcome& out) const;

    void fireAsAdvance(ReminderRecord& r, Outcome& out) const;
    void advanceCheck(ReminderRecord& r, Outcome& out) const;
    void planNextSeries(ReminderRecord& r) const;
    static void planAdvanceFrom(ReminderRecord& r, DateTime occurrence, bool setsUnitsLeft);
    void clearSnooze(ReminderRecord& r);

    bool timeIs(DateTime moment) const { return m_today.secondOfDay == moment.secondOfDay(); }

    CalendarDay m_today;
    DateTime m_now;
    ReminderRowWriter& m_writer;
};

} // namespace tavrin
