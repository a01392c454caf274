#pragma once

#include <QString>

#include <cstdint>

namespace tavrin {

// The largest interval N of a cyclic reminder in a cycle unit that the calendar range
// (0001-01-01 … 9999-12-31) can hold: one step must not leave it. Units without a length
// ("号~", "秒") and the minute units are held by the column's range alone.
int64_t MaxCycleInterval(int32_t cycleUnit);

// The editor's check of a cyclic interval as typed (a whole number, already known to be
// above 0): the message to show when it is beyond MaxCycleInterval, else empty.
QString CycleIntervalRefusal(int64_t interval, int32_t cycleUnit);

} // namespace tavrin
