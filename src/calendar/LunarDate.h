#pragma once

namespace tavrin {

// A Chinese lunar date. The year is the Gregorian year in which the lunar year begins;
// leap marks the leap month that follows the ordinary month of the same number.
struct LunarDate
{
    int year = 0;
    int month = 0;
    int day = 0;
    bool leap = false;

    friend constexpr bool operator==(const LunarDate&, const LunarDate&) = default;
};

} // namespace tavrin
