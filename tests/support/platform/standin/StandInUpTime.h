/*
 * Reports whatever up time the test last put into its public field, starting at 0.
 */
#pragma once

#include "platform/UpTime.h"

namespace tavrin {

class StandInUpTime final : public UpTime
{
public:
    int64_t millisecondsSinceBoot() const override { return milliseconds; }

    int64_t milliseconds = 0;
};

} // namespace tavrin
