#include "Clock.h"

#include <algorithm>
#include <ctime>

namespace tavrin {

namespace {

// std::time() reads the kernel's coarse clock, which can still show the previous second a
// few milliseconds after the boundary; CLOCK_REALTIME is the precise one.
timespec realTime()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

} // namespace

DateTime SystemClock::now() const
{
    const std::time_t t = realTime().tv_sec;
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second shows as :60; fold it into :59.
    return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
}

int SystemClock::millisecondsIntoSecond() const
{
    return static_cast<int>(realTime().tv_nsec / 1000000);
}

} // namespace tavrin
