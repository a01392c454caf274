/*
 * Finds the festival on a Gregorian day, either by its Gregorian date or by the lunar date it
 * converts to. Both look-ups end in FestivalOn, which searches a small month-and-day table; the
 * two festivals tied to a Sunday are computed first.
 */
#include "LunarCalendar.h"

#include <array>

namespace tavrin::LunarCalendar {

namespace {

struct FixedFestival
{
    int month;
    int day;
    const char16_t* name;
};

constexpr std::array<FixedFestival, 13> SolarFestivals = {{
    {1, 1, u"元旦"},
    {2, 14, u"情人节"},
    {3, 8, u"妇女节"},
    {3, 12, u"植树节"},
    {4, 1, u"愚人节"},
    {5, 1, u"劳动节"},
    {5, 4, u"青年节"},
    {6, 1, u"儿童节"},
    {7, 1, u"建党节"},
    {8, 1, u"建军节"},
    {9, 10, u"教师节"},
    {10, 1, u"国庆节"},
    {12, 25, u"圣诞节"},
}};

constexpr std::array<FixedFestival, 6> LunarFestivals = {{
    {1, 1, u"春节"},
    {1, 15, u"元宵节"},
    {5, 5, u"端五节"},
    {7, 7, u"七夕节"},
    {8, 15, u"中秋节"},
    {9, 9, u"重阳节"},
}};

template <size_t N>
QString FestivalOn(const std::array<FixedFestival, N>& festivals, int month, int day)
{
    for (const FixedFestival& festival : festivals) {
        if (festival.month == month && festival.day == day) {
            return QString::fromUtf16(festival.name);
        }
    }
    return {};
}

constexpr int Sunday = 1;

// The n-th Sunday of a month falls on day 7n-6 .. 7n.
bool IsNthSunday(const DateTime& date, int n)
{
    // For n = 2 the day must be 8 to 14, for n = 3 it must be 15 to 21.
    return date.weekday() == Sunday && date.day() > 7 * (n - 1) && date.day() <= 7 * n;
}

} // namespace

QString SolarFestivalName(int year, int month, int day)
{
    const std::optional<DateTime> date = DateTime::fromValidParts(year, month, day);
    if (date && month == 5 && IsNthSunday(*date, 2)) {
        return QStringLiteral("母亲节");
    }
    if (date && month == 6 && IsNthSunday(*date, 3)) {
        return QStringLiteral("父亲节");
    }
    // The table knows no year and is searched even when no date could be built from the parts.
    return FestivalOn(SolarFestivals, month, day);
}

QString LunarFestivalName(int year, int month, int day)
{
    const std::optional<DateTime> date = DateTime::fromValidParts(year, month, day);
    if (!date) {
        return {};
    }
    const std::optional<LunarDate> lunar = SolarToLunar(*date);
    // Festivals belong to the ordinary month only; without this test 5/5 would be found again in a
    // leap fifth month.
    if (!lunar || lunar->leap) {
        return {};
    }
    return FestivalOn(LunarFestivals, lunar->month, lunar->day);
}

} // namespace tavrin::LunarCalendar
