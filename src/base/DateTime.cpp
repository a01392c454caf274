/*
 * Keeps a moment as one count of seconds and derives each calendar part from it on demand. The
 * count is split into a day number and a second of the day, both rounding towards the past, and
 * the civil-date functions translate the day number to year, month and day and back. Text and
 * outside parts pass a validity check before they become a moment, while fromParts and fromSerial
 * do plain arithmetic without one.
 */
#include "DateTime.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

namespace {

// Days from 1970-01-01 to 1899-12-30.
constexpr int64_t EpochShiftDays = 25569;

// C++ division rounds towards zero, which would put moments before 1899-12-30 on the wrong day.
// Here -1 / 86400 gives -1, so second -1 is 23:59:59 of day -1.
int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Returns -1 when no digit stands at pos, otherwise leaves pos after the last digit taken. A digit
// beyond maxDigits stays unread, so the caller's check for a separator or the end rejects it.
int parseNumber(QStringView text, qsizetype& pos, int maxDigits)
{
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos].isDigit()) {
        value = value * 10 + text[pos].digitValue();
        ++pos;
        ++digits;
    }
    return digits == 0 ? -1 : value;
}

bool expect(QStringView text, qsizetype& pos, QChar c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

// Civil-date conversions after H. Hinnant's days_from_civil / civil_from_days.
int64_t DayNumberFromCivil(int year, int month, int day)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no later month.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (month + 9) % 12;
    // For 1900-01-01, y is 1899, era 4, yoe 299 and mp 10. That makes doy 306 and doe 109513, and
    // the result is day 2.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + EpochShiftDays;
}

void CivilFromDayNumber(int64_t dayNumber, int& year, int& month, int& day)
{
    const int64_t z = dayNumber - EpochShiftDays + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. With doe 1460, the leap day closing the
    // first four years, 1459 / 365 gives year 3; 1460 / 365 would already give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second)
{
    // The parts are simply added up, so an excess carries over: hour 24 gives 00:00:00 of the next
    // day.
    return DateTime(DayNumberFromCivil(year, month, day) * SecondsPerDay
                    + static_cast<int64_t>(hour) * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::fromValidParts(int year, int month, int day, int hour, int minute, int second)
{
    if (!isValidDate(year, month, day) || !isValidTime(hour, minute, second)) {
        return std::nullopt;
    }
    return fromParts(year, month, day, hour, minute, second);
}

DateTime DateTime::fromSerial(double serialDays)
{
    // Whole days count toward the past for negative serials, the fraction is always the time of day.
    const double wholeDays = std::floor(serialDays);
    // Rounding may give a full 86400 seconds, which the sum below carries into the next day. A
    // serial of -1.25 splits into day -2 and 0.75, which is 18:00:00.
    const auto secondsOfDay = static_cast<int64_t>(std::llround((serialDays - wholeDays) * SecondsPerDay));
    return DateTime(static_cast<int64_t>(wholeDays) * SecondsPerDay + secondsOfDay);
}

DateTime DateTime::timeOfDay(int hour, int minute, int second)
{
    return fromParts(2000, 1, 1, hour, minute, second);
}

// Reads from left to right and gives up at the first mismatch. A time must be complete, so
// "2024-03-05 07:08" is refused, while "2024-3-5" is accepted as midnight of that day. Ranges are
// checked only at the end, by fromValidParts.
std::optional<DateTime> DateTime::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype pos = 0;
    const int year = parseNumber(text, pos, 4);
    if (year < 0 || !expect(text, pos, u'-')) {
        return std::nullopt;
    }
    const int month = parseNumber(text, pos, 2);
    if (month < 0 || !expect(text, pos, u'-')) {
        return std::nullopt;
    }
    const int day = parseNumber(text, pos, 2);
    if (day < 0) {
        return std::nullopt;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (pos < text.size()) {
        if (!expect(text, pos, u' ')) {
            return std::nullopt;
        }
        hour = parseNumber(text, pos, 2);
        if (hour < 0 || !expect(text, pos, u':')) {
            return std::nullopt;
        }
        minute = parseNumber(text, pos, 2);
        if (minute < 0 || !expect(text, pos, u':')) {
            return std::nullopt;
        }
        second = parseNumber(text, pos, 2);
        if (second < 0 || pos != text.size()) {
            return std::nullopt;
        }
    }
    return fromValidParts(year, month, day, hour, minute, second);
}

bool DateTime::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index; the 0 also leaves no day that could be valid in such a month.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool DateTime::isValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

bool DateTime::isValidTime(int hour, int minute, int second)
{
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

double DateTime::serial() const
{
    return static_cast<double>(dayNumber()) + static_cast<double>(secondOfDay()) / SecondsPerDay;
}

int64_t DateTime::dayNumber() const
{
    return floorDiv(m_seconds, SecondsPerDay);
}

int DateTime::secondOfDay() const
{
    // Because dayNumber() rounds down, this stays within 0 … 86399 for negative counts too, and
    // hour(), minute() and second() rely on that.
    return static_cast<int>(m_seconds - dayNumber() * SecondsPerDay);
}

int DateTime::year() const
{
    int y, m, d;
    CivilFromDayNumber(dayNumber(), y, m, d);
    return y;
}

int DateTime::month() const
{
    int y, m, d;
    CivilFromDayNumber(dayNumber(), y, m, d);
    return m;
}

int DateTime::day() const
{
    int y, m, d;
    CivilFromDayNumber(dayNumber(), y, m, d);
    return d;
}

int DateTime::weekday() const
{
    // Day 0 (1899-12-30) was a Saturday.
    return static_cast<int>(((dayNumber() + 6) % 7 + 7) % 7) + 1;
}

DateTime DateTime::datePart() const
{
    return DateTime(dayNumber() * SecondsPerDay);
}

DateTime DateTime::timePart() const
{
    // With the same date on every result, two of them compare by time of day alone.
    return DateTime(DayNumberFromCivil(2000, 1, 1) * SecondsPerDay + secondOfDay());
}

DateTime DateTime::addMonths(int64_t n) const
{
    int y, m, d;
    CivilFromDayNumber(dayNumber(), y, m, d);
    // Both indexes stay far from the int64 limits: the year of a moment fits an int.
    constexpr int64_t firstIndex = 1 * 12;
    constexpr int64_t lastIndex = 9999 * 12 + 11;
    // Months are counted in one running index, so year changes need no special case. For
    // 2024-01-31 plus one month, 24288 becomes 24289, which is month 2 of 2024, and the day drops
    // from 31 to 29.
    const int64_t fromIndex = static_cast<int64_t>(y) * 12 + (m - 1);
    // The limit is compared with n before anything is added, so a huge n cannot overflow. A result
    // past either end loses its time of day and becomes that end itself.
    if (n > lastIndex - fromIndex) {
        return latest();
    }
    if (n < firstIndex - fromIndex) {
        return earliest();
    }
    const int64_t monthIndex = fromIndex + n;
    const int newYear = static_cast<int>(floorDiv(monthIndex, 12));
    const int newMonth = static_cast<int>(monthIndex - static_cast<int64_t>(newYear) * 12) + 1;
    const int newDay = std::min(d, daysInMonth(newYear, newMonth));
    return DateTime(DayNumberFromCivil(newYear, newMonth, newDay) * SecondsPerDay + secondOfDay());
}

DateTime DateTime::addYears(int64_t n) const
{
    // Beyond 10000 years either way the result is an end of the range all the same.
    constexpr int64_t span = 10000;
    // Clamped first so that the multiplication by 12 cannot overflow. 29 February moved to a
    // common year becomes the 28th.
    return addMonths(std::clamp<int64_t>(n, -span, span) * 12);
}

} // namespace tavrin
