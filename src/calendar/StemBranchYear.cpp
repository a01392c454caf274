#include "StemBranchYear.h"

#include "CalendarNames.h"
#include "SolarTermTable.h"

namespace tavrin {

int StemBranchYear::baseCycleIndex(int gregorianYear)
{
    const int g = ((gregorianYear - 1901) % 60 + 60) % 60;
    return g <= 22 ? g + 38 : g - 22;
}

std::optional<StemBranchYear> StemBranchYear::at(DateTime moment)
{
    const int year = moment.year();
    const std::optional<DateTime> springBegins = SolarTermTable::moment(year, SolarTermTable::SpringBegins);
    if (!springBegins) {
        return std::nullopt;
    }
    int index = baseCycleIndex(year);
    // Before 立春 the term in force is 大寒, 小寒 or none of this year: still last year's name.
    if (moment < *springBegins) {
        index = index == 1 ? 60 : index - 1;
    }
    return StemBranchYear(index);
}

QString StemBranchYear::text() const
{
    return CalendarNames::Stem(stem()) + CalendarNames::Branch(branch());
}

QString StemBranchYear::zodiac() const
{
    return CalendarNames::Zodiac(branch());
}

} // namespace tavrin
