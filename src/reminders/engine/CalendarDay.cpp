/*
 * Gathers the solar and lunar facts of one moment into a plain value that the day and due checks
 * read without further calendar calls. Outside the lunar range the lunar lengths and the leap
 * month stay 0.
 */
#include "CalendarDay.h"

#include "calendar/LunarCalendar.h"

namespace tavrin {

CalendarDay CalendarDay::of(DateTime moment)
{
    CalendarDay facts;
    facts.moment = moment;
    facts.dayNumber = moment.dayNumber();
    facts.secondOfDay = moment.secondOfDay();
    CivilFromDayNumber(facts.dayNumber, facts.year, facts.month, facts.day);
    facts.daysInMonth = DateTime::daysInMonth(facts.year, facts.month);
    facts.weekday = moment.weekday();
    facts.lunar = LunarCalendar::SolarToLunar(moment);
    if (facts.lunar) {
        const LunarDate& lunar = *facts.lunar;
        // Both lengths are kept because a lunar yearly rule asks by its own leap flag, not by that
        // of the day.
        facts.m_plainMonthDays = LunarCalendar::LunarMonthDays(lunar.year, lunar.month, false);
        facts.m_leapMonthDays = LunarCalendar::LunarMonthDays(lunar.year, lunar.month, true);
        facts.lunarMonthDays = lunar.leap ? facts.m_leapMonthDays : facts.m_plainMonthDays;
        facts.lunarYearLeapMonth = LunarCalendar::LeapMonthOf(lunar.year);
    }
    return facts;
}

} // namespace tavrin
