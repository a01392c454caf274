/*
 * Derives the largest cyclic interval from the distance between the earliest and latest dates, and
 * words the refusal for a larger one. Divisions round down, so a started hour or week does not
 * count.
 */
#include "CycleIntervalLimit.h"

#include "ReminderNames.h"
#include "ReminderRecord.h"

#include "base/DateTime.h"

#include <limits>

namespace tavrin {

namespace {

constexpr int64_t ColumnMax = std::numeric_limits<int32_t>::max();

} // namespace

int64_t MaxCycleInterval(int32_t cycleUnit)
{
    const DateTime first = DateTime::earliest();
    const DateTime last = DateTime::latest();
    const int64_t days = last.dayNumber() - first.dayNumber();
    switch (cycleUnit) {
    case CycleUnit::Hour:
        return first.secondsTo(last) / 3600;
    case CycleUnit::Day:
        return days;
    case CycleUnit::Week:
        return days / 7;
    case CycleUnit::Month:
        // From 0001-01 to 9999-12 this is 9998 * 12 + 11 = 119987 months.
        return (int64_t{last.year()} - first.year()) * 12 + last.month() - first.month();
    case CycleUnit::Year:
        return int64_t{last.year()} - first.year();
    default:
        return ColumnMax;
    }
}

QString CycleIntervalRefusal(int64_t interval, int32_t cycleUnit)
{
    // The limit itself is still accepted; an empty string means no objection.
    const int64_t limit = MaxCycleInterval(cycleUnit);
    if (interval <= limit) {
        return {};
    }
    return QStringLiteral("重复时间不能大于 %1%2！").arg(limit).arg(CycleUnitName(cycleUnit));
}

} // namespace tavrin
