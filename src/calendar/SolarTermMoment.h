#pragma once

#include <cstdint>

namespace tavrin {

// When the Sun reaches one solar term's longitude, in China Standard Time (UTC+8).
struct SolarTermMoment
{
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};

} // namespace tavrin
