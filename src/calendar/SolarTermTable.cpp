/*
 * Looks up solar terms in one flat table holding TermsPerYear moments for each year, in term
 * order. The other two methods read their year through yearMoments.
 */
#include "SolarTermTable.h"

namespace tavrin {

std::span<const SolarTermMoment> SolarTermTable::yearMoments(int year)
{
    if (!contains(year)) {
        return {};
    }
    return std::span<const SolarTermMoment>(Moments).subspan(
        static_cast<size_t>((year - FirstYear) * TermsPerYear), TermsPerYear);
}

std::optional<DateTime> SolarTermTable::moment(int year, int term)
{
    if (!contains(year) || term < 1 || term > TermsPerYear) {
        return std::nullopt;
    }
    const SolarTermMoment& m = yearMoments(year)[static_cast<size_t>(term - 1)];
    return DateTime::fromParts(year, m.month, m.day, m.hour, m.minute, m.second);
}

int SolarTermTable::termOnDay(int year, int month, int day)
{
    // A year outside the table gives an empty span, so the loop does not run and the answer is 0.
    const std::span<const SolarTermMoment> moments = yearMoments(year);
    for (size_t i = 0; i < moments.size(); ++i) {
        // Stopping early relies on a year's moments being sorted by month.
        if (moments[i].month > month) {
            break;
        }
        if (moments[i].month == month && moments[i].day == day) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

} // namespace tavrin
