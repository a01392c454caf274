#pragma once

#include "DateTime.h"

#include <QString>

#include <optional>

namespace tavrin {

// The texts of a year, month and day box group, and of an hour, minute and second group,
// as the user typed them. Editors keep these and turn them into moments only through the
// checked conversions below.
struct DateFields
{
    QString year;
    QString month;
    QString day;

    friend bool operator==(const DateFields&, const DateFields&) = default;
};

struct TimeFields
{
    QString hour;
    QString minute;
    QString second;

    friend bool operator==(const TimeFields&, const TimeFields&) = default;
};

// The years a date box accepts; anything else is replaced by the current year.
inline constexpr int FirstBoxYear = 1901;
inline constexpr int LastBoxYear = 2049;

// "7" → "07"; the year is never padded.
QString TwoDigits(int value);

DateFields DateFieldsOf(DateTime value);
TimeFields TimeFieldsOf(DateTime value);

// A year outside 1901 … 2049 or a month outside 1 … 12 becomes the current one; a day
// outside the month becomes the month's last day; month and day get two digits.
void NormaliseDate(DateFields& fields, DateTime now);
// An hour, minute or second out of range becomes the current one; each gets two digits.
void NormaliseTime(TimeFields& fields, DateTime now);

// The leading whole number of a box, saturated to the 32-bit range.
int BoxNumber(const QString& text);

// The day the boxes name at 00:00:00, or nothing when it is not a calendar day.
std::optional<DateTime> DateOf(const DateFields& fields);
// The day with the time of the time boxes, or nothing when either is out of range.
std::optional<DateTime> MomentOf(const DateFields& date, const TimeFields& time);

} // namespace tavrin
