#pragma once

#include "UpTime.h"

namespace tavrin {

// Time since the kernel booted, including time spent suspended.
class BootUpTime final : public UpTime
{
public:
    int64_t millisecondsSinceBoot() const override;
};

} // namespace tavrin
