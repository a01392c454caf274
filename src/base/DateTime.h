#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

namespace tavrin {

// A local wall-clock moment in whole seconds. Its serial value is the number of days
// since 1899-12-30 with the time of day as the fraction, as the stored data uses.
// "Time of" values carry the date 2000-01-01; "date" values the time 00:00:00.
class DateTime
{
public:
    static constexpr int64_t SecondsPerDay = 86400;

    // The calendar range: 0001-01-01 00:00:00 to 9999-12-31 23:59:59. Calendar arithmetic
    // (addMonths, addYears) stops at its ends instead of running off them.
    static constexpr DateTime earliest() { return DateTime(-693593 * SecondsPerDay); }
    static constexpr DateTime latest() { return DateTime(2958466 * SecondsPerDay - 1); }

    constexpr DateTime() = default;

    // Builds a moment from calendar parts. Parts out of range are not checked here;
    // use isValid() first when they come from outside.
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> fromValidParts(int year, int month, int day,
                                                  int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime fromSeconds(int64_t secondsSinceEpoch) { return DateTime(secondsSinceEpoch); }
    // Day number since 1899-12-30 with the fraction rounded to the nearest second.
    static DateTime fromSerial(double serialDays);
    // A "time of" value: 2000-01-01 at the given time.
    static DateTime timeOfDay(int hour, int minute, int second);
    // Reads "YYYY-MM-DD HH:MM:SS" or "YYYY-MM-DD" (the stored forms); leading zeros optional.
    static std::optional<DateTime> parse(QStringView text);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    static bool isValidDate(int year, int month, int day);
    static bool isValidTime(int hour, int minute, int second);

    constexpr int64_t seconds() const { return m_seconds; }
    double serial() const;
    // Whole days since 1899-12-30 (rounded down).
    int64_t dayNumber() const;
    int secondOfDay() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return secondOfDay() / 3600; }
    int minute() const { return secondOfDay() / 60 % 60; }
    int second() const { return secondOfDay() % 60; }
    // 1 = Sunday … 7 = Saturday.
    int weekday() const;
    int daysInMonth() const { return daysInMonth(year(), month()); }

    // The same day at 00:00:00.
    DateTime datePart() const;
    // The same time of day on 2000-01-01.
    DateTime timePart() const;

    constexpr DateTime addSeconds(int64_t n) const { return DateTime(m_seconds + n); }
    constexpr DateTime addDays(int64_t n) const { return DateTime(m_seconds + n * SecondsPerDay); }
    // Calendar months; the day is clamped to the target month's length. A target month
    // outside the calendar range gives the range's nearer end.
    DateTime addMonths(int64_t n) const;
    DateTime addYears(int64_t n) const;

    constexpr int64_t secondsTo(DateTime other) const { return other.m_seconds - m_seconds; }

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t s) : m_seconds(s) {}

    int64_t m_seconds = 0; // since 1899-12-30 00:00:00
};

// Days since 1899-12-30 for a civil date (proleptic Gregorian), and back.
int64_t DayNumberFromCivil(int year, int month, int day);
void CivilFromDayNumber(int64_t dayNumber, int& year, int& month, int& day);

} // namespace tavrin
