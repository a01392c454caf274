#pragma once

namespace tavrin::solarterms {

// The Sun's apparent geocentric ecliptic longitude in degrees (0..360) at a Julian
// Ephemeris Day (TT): the Earth's VSOP87 position from libnova, turned around, carried
// from the J2000 ecliptic to the mean ecliptic and equinox of date, then corrected for
// nutation in longitude and annual aberration.
double ApparentSolarLongitude(double jde);

} // namespace tavrin::solarterms
