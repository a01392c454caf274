#include "SolarTermSearch.h"

#include "ApparentSolarLongitude.h"
#include "DeltaT.h"

#include <cmath>

namespace tavrin::solarterms {

namespace {

// Julian Day of 1899-12-30 00:00, the program's day zero.
constexpr double DayZeroJd = 2415018.5;
constexpr double TropicalYearDays = 365.2422;
constexpr double ChinaOffsetDays = 8.0 / 24.0;

// Signed difference target − actual folded into −180..180 degrees.
double AngleTo(double target, double actual)
{
    const double d = std::fmod(target - actual + 540.0, 360.0) - 180.0;
    return d < -180.0 ? d + 360.0 : d;
}

} // namespace

double SolarTermJde(int year, int term)
{
    const double target = std::fmod(285.0 + 15.0 * (term - 1), 360.0);
    // 小寒 falls around January 6; the terms follow about every 15.2 days.
    double jde = static_cast<double>(DayNumberFromCivil(year, 1, 6)) + DayZeroJd
        + (term - 1) * TropicalYearDays / 24.0;
    // The Sun moves 0.95..1.02 degrees a day, so a step at the mean speed converges quickly.
    for (int step = 0; step < 50; ++step) {
        const double correction = AngleTo(target, ApparentSolarLongitude(jde)) * TropicalYearDays / 360.0;
        jde += correction;
        if (std::abs(correction) < 1e-7) {
            break;
        }
    }
    return jde;
}

DateTime ChinaStandardTime(double jde)
{
    const double decimalYear = 2000.0 + (jde - 2451545.0) / 365.25;
    const double universalJd = jde - DeltaTSeconds(decimalYear) / DateTime::SecondsPerDay;
    const double days = universalJd + ChinaOffsetDays - DayZeroJd;
    return DateTime::fromSeconds(std::llround(days * DateTime::SecondsPerDay));
}

} // namespace tavrin::solarterms
