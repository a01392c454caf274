#pragma once

#include <cstdint>

namespace tavrin {

// How long the computer has been running.
class UpTime
{
public:
    virtual ~UpTime() = default;
    virtual int64_t millisecondsSinceBoot() const = 0;
};

} // namespace tavrin
