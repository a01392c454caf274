/*
 * Picks a day's two colours by the first rule that matches. The name lookups come last and stop at
 * the first non-empty one, so today and Sundays cost no calendar work.
 */
#include "DayCellColours.h"

#include "calendar/LunarCalendar.h"

namespace tavrin {

DayCellColours DayCellColours::For(int year, int month, int day, int column, bool isToday)
{
    if (isToday)
        return {Colour::Today, Colour::Today};
    if (column == 0)
        return {Colour::Red, Colour::Red};
    const bool marked = !LunarCalendar::SolarFestivalName(year, month, day).isEmpty() ||
                        !LunarCalendar::SolarTermLabel(year, month, day).isEmpty() ||
                        !LunarCalendar::LunarFestivalName(year, month, day).isEmpty();
    return {Colour::Normal, marked ? Colour::Red : Colour::Normal};
}

} // namespace tavrin
