#include "Clock.h"

#include <ctime>

namespace tavrin {

DateTime SystemClock::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // A leap second shows as :60; fold it into :59.
    return DateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                               local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
}

} // namespace tavrin
