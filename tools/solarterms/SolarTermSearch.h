#pragma once

#include "base/DateTime.h"

namespace tavrin::solarterms {

// The Julian Ephemeris Day (TT) at which the Sun's apparent longitude reaches solar term
// 1..24 of a Gregorian year (term 1 is 小寒 at 285°, each next term 15° further).
double SolarTermJde(int year, int term);

// That moment in China Standard Time (UTC+8), rounded to the nearest second.
DateTime ChinaStandardTime(double jde);

} // namespace tavrin::solarterms
