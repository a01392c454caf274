#pragma once

#include "base/DateTime.h"

#include <QString>

namespace tavrin {

class Clock;

// The festival that changes the skin on a given day: "圣诞" on 25 December, "春节" on the
// first day of a first lunar month that is not a leap month, otherwise none.
struct FestivalName
{
    static constexpr const char16_t* Christmas = u"圣诞";
    static constexpr const char16_t* SpringFestival = u"春节";

    static QString ForDay(int month, int day, int lunarMonth, int lunarDay, bool lunarLeapMonth);
    // The festival of the date's calendar day, through the lunar calendar.
    static QString ForDate(DateTime date);
    static QString Today(const Clock& clock);
};

} // namespace tavrin
