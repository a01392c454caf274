/*
 * Reduces a reminder's flags, kind and moments to one display state through a chain of early
 * returns. The order of the tests is the priority: hidden, paused, snoozed, then the minute
 * cycles, then an ended range, then the kind's own state. Nothing is stored, so the result depends
 * on the record and the moment passed in.
 */
#include "ReminderState.h"

#include "ReminderRules.h"

#include "calendar/LunarCalendar.h"

namespace tavrin {

int32_t ReminderState(const ReminderRecord& r, DateTime now)
{
    // Here a date range means start and end differ at all, to the second.
    const bool range = r.ksdate != r.jsdate;
    if (r.bytx == 1) {
        return DisplayState::Hidden;
    }
    if (r.txzt == 1) {
        return range ? DisplayState::RangePaused : DisplayState::Paused;
    }
    if (r.xctx == 1) {
        return range ? DisplayState::RangeSnoozedOrCyclic : DisplayState::SnoozedOrCyclic;
    }
    if (r.txfs == ReminderKind::Cyclic && r.cfdw == CycleUnit::Minute) {
        // When these times of day differ, only a range over different dates can end. With ksdate
        // 2024-03-05 08:00 and jsdate 2024-03-05 18:00, range is true but HasDateRange is false,
        // so the state stays SnoozedOrCyclic after 18:00.
        if (r.ksdate.secondOfDay() != r.jstime.secondOfDay()) {
            if (HasDateRange(r)) {
                return now < r.jsdate ? DisplayState::RangeSnoozedOrCyclic : DisplayState::RangeEnded;
            }
            return DisplayState::SnoozedOrCyclic;
        }
        return now >= r.jsdate && range ? DisplayState::RangeEnded : DisplayState::SnoozedOrCyclic;
    }
    // Without the range test, a one-time reminder with equal start and end would become RangeEnded
    // instead of Passed.
    if (now >= r.jsdate && range) {
        return DisplayState::RangeEnded;
    }
    switch (r.txfs) {
    case ReminderKind::Once:
        return now >= r.ksdate ? DisplayState::Passed : DisplayState::Active;
    case ReminderKind::Daily:
    case ReminderKind::Weekly:
    case ReminderKind::Monthly:
    case ReminderKind::Yearly:
    case ReminderKind::LunarMonthly:
    case ReminderKind::LunarYearly:
        return range ? DisplayState::RangeActive : DisplayState::Active;
    case ReminderKind::Cyclic:
        return range ? DisplayState::RangeSnoozedOrCyclic : DisplayState::SnoozedOrCyclic;
    case ReminderKind::LunarOnce: {
        // The moment of the lunar date the reminder was entered for; the start moment when
        // that date cannot be converted.
        DateTime moment = r.ksdate;
        const auto day = LunarCalendar::LunarToSolar(LunarDate{r.nlyear, static_cast<int>(FieldNumber(r.txmonth)),
                                                                static_cast<int>(FieldNumber(r.txdays)), r.nlry != 0});
        if (day) {
            // The conversion supplies the day, ksdate the time of day.
            moment = AtTimeOf(*day, r.ksdate);
        }
        return now >= moment ? DisplayState::Passed : DisplayState::Active;
    }
    default:
        return DisplayState::Active;
    }
}

} // namespace tavrin
