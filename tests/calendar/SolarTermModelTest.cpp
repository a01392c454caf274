// The astronomy behind the generated solar-term table.

#include "ApparentSolarLongitude.h"

#include <gtest/gtest.h>

using namespace tavrin::solarterms;

// Meeus, Astronomical Algorithms, example 25.b: 1992 October 13.0 TD, apparent longitude
// 199°54'21.818" from the truncated VSOP87 series (21.56" from the complete theory).
TEST(SolarTermModel, ApparentLongitudeMatchesMeeusExample)
{
    const double expected = 199.0 + 54.0 / 60.0 + 21.818 / 3600.0;
    EXPECT_NEAR(ApparentSolarLongitude(2448908.5), expected, 1.0 / 3600.0);
}
