/*
 * Moves moments by calendar or fixed-length units and counts the units between two moments. Years,
 * quarters and months go through calendar months, while weeks and shorter units are added as
 * seconds. Counting compares unit boundaries crossed rather than elapsed time, so the two
 * functions are not exact inverses.
 */
#include "UnitArithmetic.h"

#include "ReminderRecord.h"

#include <algorithm>

namespace tavrin {

namespace {

int64_t monthIndex(DateTime moment)
{
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDayNumber(moment.dayNumber(), year, month, day);
    // Months on one continuous scale: March 2024 gives 2024 * 12 + 2 = 24290, from which / 12
    // yields the year 2024 and / 3 the running quarter 8096.
    return static_cast<int64_t>(year) * 12 + (month - 1);
}

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    // C++ division rounds toward zero; this lowers inexact negative quotients, so -7 / 2 becomes
    // -4 instead of -3.
    if (a % b != 0 && (a < 0) != (b < 0)) {
        --q;
    }
    return q;
}

// Whole weeks of the day difference, one more when the weekday wraps past Sunday.
int64_t weekDifference(DateTime a, DateTime b)
{
    const int64_t days = a.dayNumber() - b.dayNumber();
    int64_t weeks = days / 7;
    const int weekdayA = a.weekday();
    const int weekdayB = b.weekday();
    // From a Friday (6) to the Monday (2) ten days later, 10 / 7 gives 1, and 2 < 6 adds the
    // second Sunday crossed.
    if (days > 0 && weekdayA < weekdayB) {
        ++weeks;
    } else if (days < 0 && weekdayA > weekdayB) {
        --weeks;
    }
    return weeks;
}

int64_t cutDifference(DateTime a, DateTime b, int64_t unitSeconds)
{
    // Cutting before subtracting makes 08:59:59 to 09:00:00 one hour. The other way round the cut
    // gives -1 and the result is -2; within one hour an earlier a gives -1.
    const int64_t units = floorDiv(a.seconds(), unitSeconds) - floorDiv(b.seconds(), unitSeconds);
    return a < b ? units - 1 : units;
}

} // namespace

DateTime AddUnits(DateTime moment, int32_t unit, int64_t n)
{
    // A step of more than the whole calendar range lands on one of its ends either way;
    // clamping first keeps the products below far from overflowing.
    constexpr int64_t rangeSeconds = 10000LL * 366 * DateTime::SecondsPerDay;
    const auto exact = [&](int64_t unitSeconds) {
        const int64_t steps = std::clamp(n, -rangeSeconds / unitSeconds, rangeSeconds / unitSeconds);
        // The limited step can still leave the calendar from a moment inside it, hence this second
        // clamp.
        return std::clamp(moment.addSeconds(steps * unitSeconds), DateTime::earliest(), DateTime::latest());
    };
    switch (unit) {
    case TimeUnit::Year:
        return moment.addYears(n);
    case TimeUnit::Quarter:
        // Clamped before the multiplication so that n * 3 cannot overflow; 40000 quarters are
        // already 10000 years.
        return moment.addMonths(std::clamp<int64_t>(n, -40000, 40000) * 3);
    case TimeUnit::Month:
        return moment.addMonths(n);
    case TimeUnit::Week:
        return exact(7 * DateTime::SecondsPerDay);
    case TimeUnit::Day:
        return exact(DateTime::SecondsPerDay);
    case TimeUnit::Hour:
        return exact(3600);
    case TimeUnit::Minute:
        return exact(60);
    case TimeUnit::Second:
        return exact(1);
    default:
        return moment;
    }
}

int64_t UnitsBetween(DateTime a, DateTime b, int32_t unit)
{
    switch (unit) {
    case TimeUnit::Year:
        return monthIndex(a) / 12 - monthIndex(b) / 12;
    case TimeUnit::Quarter:
        return monthIndex(a) / 3 - monthIndex(b) / 3;
    case TimeUnit::Month:
        return monthIndex(a) - monthIndex(b);
    case TimeUnit::Week:
        return weekDifference(a, b);
    case TimeUnit::Day:
        return a.dayNumber() - b.dayNumber();
    case TimeUnit::Hour:
        return cutDifference(a, b, 3600);
    case TimeUnit::Minute:
        return cutDifference(a, b, 60);
    case TimeUnit::Second:
        return cutDifference(a, b, 1);
    default:
        return 0;
    }
}

} // namespace tavrin
