#pragma once

#include "SolarTermMoment.h"

#include "base/DateTime.h"

#include <optional>
#include <span>

namespace tavrin {

// The 24 solar terms of each Gregorian year 1880..2079, to the second, in China
// Standard Time. Terms are numbered 1 (小寒, 285°) to 24 (冬至, 270°) in calendar order.
// The moments are computed at build time by tools/solarterms.
class SolarTermTable
{
public:
    static constexpr int FirstYear = 1880;
    static constexpr int LastYear = 2079;
    static constexpr int YearCount = LastYear - FirstYear + 1;
    static constexpr int TermsPerYear = 24;
    static constexpr int SpringBegins = 3; // 立春

    static constexpr bool contains(int year) { return year >= FirstYear && year <= LastYear; }

    // The year's 24 moments, 小寒 first; empty when the year is outside the table.
    static std::span<const SolarTermMoment> yearMoments(int year);
    // The moment of term 1..24 of the year.
    static std::optional<DateTime> moment(int year, int term);
    // The number of the term that falls on this day, or 0.
    static int termOnDay(int year, int month, int day);

private:
    // Defined in the generated source.
    static const SolarTermMoment Moments[YearCount * TermsPerYear];
};

} // namespace tavrin
