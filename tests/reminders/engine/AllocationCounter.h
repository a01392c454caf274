#pragma once

#include <cstdint>

namespace tavrin::test {

// Heap allocations made by the calling thread so far (malloc, calloc, realloc, and so every
// operator new and every Qt container), counted by the program that links AllocationCounter.cpp.
int64_t AllocationCount();

} // namespace tavrin::test
