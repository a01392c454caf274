#include "AllocationCounter.h"

#include <cstddef>
#include <cstdint>

// The C library's own entry points, which these wrappers forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

// A count a thread: one shared counter would be a cache line that every allocation of every
// thread fights over, which slows down work spread over threads (a load read in two halves).
thread_local int64_t t_allocations = 0;

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    ++t_allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++t_allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    ++t_allocations;
    return __libc_realloc(pointer, size);
}

void free(void* pointer)
{
    __libc_free(pointer);
}

} // extern "C"

namespace tavrin::test {

int64_t AllocationCount()
{
    return t_allocations;
}

} // namespace tavrin::test
