/*
 * Finds the Sun's apparent longitude from the Earth's heliocentric position and a few small
 * corrections. LongitudeOfDate rotates the reversed position into the ecliptic of date, working in
 * radians inside but taking and returning degrees. The corrections are added afterwards, so the
 * sum is normalised once more in case they push it past 0 or 360.
 */
#include "ApparentSolarLongitude.h"

#include <libnova/earth.h>
#include <libnova/nutation.h>

#include <cmath>
#include <numbers>

namespace tavrin::solarterms {

namespace {

constexpr double J2000 = 2451545.0;
constexpr double DegreesPerArcsecond = 1.0 / 3600.0;
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

double Radians(double degrees)
{
    return degrees * RadiansPerDegree;
}

double Degrees(double radians)
{
    return radians / RadiansPerDegree;
}

double NormalizedDegrees(double degrees)
{
    // fmod keeps the sign of its input: 725 gives 5, but -30 stays -30 and needs the extra turn to
    // become 330.
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// Ecliptic precession from J2000 to the date (Meeus, Astronomical Algorithms, 21.5-21.7,
// IAU 1976 angles with the starting epoch at J2000).
double LongitudeOfDate(double longitudeJ2000, double latitudeJ2000, double jde)
{
    // Julian centuries since J2000. At t = 0 both eta and p vanish, and the formula returns the
    // input longitude unchanged.
    const double t = (jde - J2000) / 36525.0;
    const double eta = Radians((47.0029 * t - 0.03302 * t * t + 0.000060 * t * t * t) * DegreesPerArcsecond);
    const double pi = Radians(174.876384 - (869.8089 * t - 0.03536 * t * t) * DegreesPerArcsecond);
    const double p = Radians((5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t) * DegreesPerArcsecond);
    const double lambda0 = Radians(longitudeJ2000);
    const double beta0 = Radians(latitudeJ2000);

    const double a = std::cos(eta) * std::cos(beta0) * std::sin(pi - lambda0) - std::sin(eta) * std::sin(beta0);
    const double b = std::cos(beta0) * std::cos(pi - lambda0);
    return NormalizedDegrees(Degrees(p + pi - std::atan2(a, b)));
}

} // namespace

double ApparentSolarLongitude(double jde)
{
    ln_helio_posn earth{};
    ln_get_earth_helio_coords(jde, &earth);
    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);

    // The Sun seen from the Earth lies opposite the Earth seen from the Sun.
    const double geometric = LongitudeOfDate(earth.L + 180.0, -earth.B, jde);
    // At a distance of 1 AU this is about -0.0057 degrees.
    const double aberration = -20.4898 * DegreesPerArcsecond / earth.R;
    return NormalizedDegrees(geometric + nutation.longitude + aberration);
}

} // namespace tavrin::solarterms
