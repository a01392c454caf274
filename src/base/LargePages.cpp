#include "LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tavrin {

namespace {

// Linux 5.14 and later; the C library's headers may not name it yet.
#ifdef MADV_POPULATE_WRITE
constexpr int PopulateAdvice = MADV_POPULATE_WRITE;
#else
constexpr int PopulateAdvice = 23;
#endif

// Linux 6.1 and later, likewise.
#ifdef MADV_COLLAPSE
constexpr int CollapseAdvice = MADV_COLLAPSE;
#else
constexpr int CollapseAdvice = 25;
#endif

} // namespace

void AdviseLargePages(const void* data, size_t bytes)
{
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t boundaryBefore = start & ~(LargePageBytes - 1);
    const uintptr_t boundaryAfter = (start + bytes + LargePageBytes - 1) & ~(LargePageBytes - 1);
    // A block the system mapped in whole large pages, from a large-page boundary, and the
    // allocator's and the caller's headers in the first small page: its first small page is
    // already in use, which keeps the first large page from coming at the first fault. That
    // large page is made at once instead, the small one copied into it; the rest comes a fault
    // a large page.
    if (start - boundaryBefore < SmallPageBytes && boundaryAfter - (start + bytes) < SmallPageBytes
        && boundaryAfter > boundaryBefore) {
        (void)madvise(reinterpret_cast<void*>(boundaryBefore), boundaryAfter - boundaryBefore, MADV_HUGEPAGE);
        (void)madvise(reinterpret_cast<void*>(boundaryBefore), LargePageBytes, CollapseAdvice);
        return;
    }
    const uintptr_t end = (start + bytes) & ~(LargePageBytes - 1);
    const uintptr_t first = (start + LargePageBytes - 1) & ~(LargePageBytes - 1);
    if (end > first) {
        // A refusal (no large pages configured, an older kernel) leaves the block as it was.
        (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}

void PrefaultPages(void* data, size_t bytes)
{
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + SmallPageBytes - 1) & ~(SmallPageBytes - 1);
    const uintptr_t end = (start + bytes) & ~(SmallPageBytes - 1);
    if (end > first)
        (void)madvise(reinterpret_cast<void*>(first), end - first, PopulateAdvice);
}

} // namespace tavrin
