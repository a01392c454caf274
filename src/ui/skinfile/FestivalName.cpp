/*
 * Picks the festival text for a day: Today hands the clock's time to ForDate, which adds the lunar
 * date and leaves the choice to ForDay.
 */
#include "FestivalName.h"

#include "base/Clock.h"
#include "calendar/LunarCalendar.h"

namespace tavrin {

QString FestivalName::ForDay(int month, int day, int lunarMonth, int lunarDay, bool lunarLeapMonth)
{
    if (month == 12 && day == 25)
        return QString::fromUtf16(Christmas);
    if (lunarMonth == 1 && lunarDay == 1 && !lunarLeapMonth)
        return QString::fromUtf16(SpringFestival);
    return {};
}

QString FestivalName::ForDate(DateTime date)
{
    const std::optional<LunarDate> lunar = LunarCalendar::SolarToLunar(date);
    // Without a lunar date, 0 stands in for month and day and matches no lunar festival.
    return ForDay(date.month(), date.day(), lunar ? lunar->month : 0, lunar ? lunar->day : 0,
                  lunar && lunar->leap);
}

QString FestivalName::Today(const Clock& clock)
{
    return ForDate(clock.now());
}

} // namespace tavrin
