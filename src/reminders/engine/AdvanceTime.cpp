/*
 * Works out when the next advance notice is due and how many are left. The occurrence comes from
 * NextOccurrence, and the plan starts tqsj units before it; if that start has passed but the
 * occurrence has not, the plan moves up to a coming grid point. AdvanceTime wraps the same
 * calculation and keeps the record's own values when there is no occurrence.
 */
#include "AdvanceTime.h"

#include "NextOccurrence.h"
#include "ReminderRules.h"
#include "UnitArithmetic.h"

#include <algorithm>

namespace tavrin {

namespace {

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

std::optional<AdvancePlan> NextAdvanceSeries(const ReminderRecord& r, DateTime now)
{
    const auto occurrence = NextOccurrence(r, now);
    if (!occurrence) {
        return std::nullopt;
    }
    const DateTime t = *occurrence;
    const int32_t unit = AdvanceUnitOf(r);
    if (HasDateRange(r) && t.dayNumber() > r.jsdate.dayNumber()) {
        // The range ends first: no series to give.
        return AdvancePlan{AddUnits(t, unit, -int64_t{r.tqsj}), 0};
    }
    AdvancePlan plan{AddUnits(t, unit, -int64_t{r.tqsj}), r.tqsj};
    if (now >= plan.moment && now < t) {
        // With now 10:07:50 and a start second of 20, the grid point 10:07:20 is past, so the
        // notice moves to 10:08:20; for an occurrence at 10:10:20 that leaves 2 units.
        DateTime next = gridPoint(now, unit, r.ksdate);
        if (next < now) {
            next = AddUnits(next, unit, 1);
        }
        plan.moment = next;
        plan.unitsLeft = static_cast<int32_t>(std::clamp<int64_t>(UnitsBetween(t, next, unit), 0, r.tqsj));
    }
    return plan;
}

AdvancePlan AdvanceTime(const ReminderRecord& r, DateTime now)
{
    return NextAdvanceSeries(r, now).value_or(AdvancePlan{r.tqdate, r.tqsy});
}

} // namespace tavrin
