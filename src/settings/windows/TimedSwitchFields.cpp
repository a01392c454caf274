/*
 * Converts between hour and minute texts and a plain count of minutes, and formats an up-time.
 * Minutes() clamps both its inputs and its result, so the final narrowing to int loses nothing.
 */
#include "TimedSwitchFields.h"

#include "base/TextNumber.h"

#include <algorithm>
#include <limits>

namespace tavrin::TimedSwitchFields {
namespace {

constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
constexpr int64_t Smallest = std::numeric_limits<int32_t>::min();

// Fields beyond the 32-bit range count as its ends; the sum of two such stays in int64.
int64_t FieldValue(const QString& text)
{
    return std::clamp<int64_t>(WholeNumberFromText(text), Smallest, Largest);
}

QString TwoDigits(int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

int Minutes(const QString& hours, const QString& minutes)
{
    // "1" and "30" give 90; "2147483647" hours would give far more than an int holds and ends as
    // 2147483647.
    return static_cast<int>(std::clamp(FieldValue(hours) * 60 + FieldValue(minutes), Smallest, Largest));
}

QString HoursText(int64_t minutes)
{
    return QString::number(minutes / 60);
}

QString MinutesText(int64_t minutes)
{
    // 125 minutes show as 2 and 5. Division truncates towards zero, so -90 would show as -1 and
    // -30.
    return QString::number(minutes - 60 * (minutes / 60));
}

QString UpTimeText(int64_t milliseconds)
{
    const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
    // Hours are not folded into days: 90061000 ms are 90061 s and give 25:01:01.
    return TwoDigits(seconds / 3600) + u':' + TwoDigits(seconds % 3600 / 60) + u':' + TwoDigits(seconds % 60);
}

} // namespace tavrin::TimedSwitchFields
