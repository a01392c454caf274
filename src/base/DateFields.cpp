/*
 * Turns a moment into box texts and box texts back into checked numbers. Each reading of a box
 * goes through BoxNumber, which yields a number even for empty or stray text. The Normalise
 * functions replace values out of range in place, while DateOf and MomentOf change nothing and
 * return an empty optional instead.
 */
#include "DateFields.h"

#include "TextNumber.h"

#include <algorithm>
#include <limits>

namespace tavrin {

QString TwoDigits(int value)
{
    return value >= 0 && value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

DateFields DateFieldsOf(DateTime value)
{
    return { QString::number(value.year()), TwoDigits(value.month()), TwoDigits(value.day()) };
}

TimeFields TimeFieldsOf(DateTime value)
{
    return { TwoDigits(value.hour()), TwoDigits(value.minute()), TwoDigits(value.second()) };
}

int BoxNumber(const QString& text)
{
    // Clamped before narrowing, so 4294967297 becomes 2147483647 and fails the range checks; a
    // plain cast would wrap it to 1.
    const int64_t value = WholeNumberFromText(text);
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void NormaliseDate(DateFields& fields, DateTime now)
{
    int year = BoxNumber(fields.year);
    if (year < FirstBoxYear || year > LastBoxYear)
        year = now.year();
    int month = BoxNumber(fields.month);
    if (month < 1 || month > 12)
        month = now.month();
    // The day comes last because its limit depends on the corrected year and month: 2023, 2, 31
    // gives day 28.
    int day = BoxNumber(fields.day);
    const int length = DateTime::daysInMonth(year, month);
    if (day < 1 || day > length)
        day = length;
    fields = { QString::number(year), TwoDigits(month), TwoDigits(day) };
}

void NormaliseTime(TimeFields& fields, DateTime now)
{
    // An empty box reads as 0, which is in range, so it becomes "00", not the current value.
    auto within = [](int value, int last, int current) { return value < 0 || value > last ? current : value; };
    fields = { TwoDigits(within(BoxNumber(fields.hour), 23, now.hour())),
        TwoDigits(within(BoxNumber(fields.minute), 59, now.minute())),
        TwoDigits(within(BoxNumber(fields.second), 59, now.second())) };
}

std::optional<DateTime> DateOf(const DateFields& fields)
{
    return DateTime::fromValidParts(BoxNumber(fields.year), BoxNumber(fields.month), BoxNumber(fields.day));
}

std::optional<DateTime> MomentOf(const DateFields& date, const TimeFields& time)
{
    return DateTime::fromValidParts(BoxNumber(date.year), BoxNumber(date.month), BoxNumber(date.day),
        BoxNumber(time.hour), BoxNumber(time.minute), BoxNumber(time.second));
}

} // namespace tavrin
