/*
 * Reads the kernel's boot clock as whole milliseconds, giving 0 if that fails.
 */
#include "BootUpTime.h"

#include <ctime>

namespace tavrin {

int64_t BootUpTime::millisecondsSinceBoot() const
{
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    // 3 s and 250999999 ns give 3250; the remainder is cut off.
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

} // namespace tavrin
