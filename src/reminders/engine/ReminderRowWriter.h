#pragma once

#include "base/DateTime.h"

#include <cstdint>

namespace tavrin {

// The only table writes a tick may make: clearing or setting a snooze and storing a
// "次~" repeat counter. The due computation changes the cached record itself and asks
// this writer to bring the row along; the results are ignored during a tick.
class ReminderRowWriter
{
public:
    virtual ~ReminderRowWriter() = default;
    // xctx := flag, txdate := moment in the row of id.
    virtual int WriteSnooze(int32_t id, int32_t flag, DateTime moment) = 0;
    // cfjs := counter in the row of id.
    virtual int WriteRepeatCounter(int32_t id, int32_t counter) = 0;
};

} // namespace tavrin
