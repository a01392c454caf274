#include "LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tavrin {

void AdviseLargePages(const void* data, size_t bytes)
{
    const auto start = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (start + LargePageBytes - 1) & ~(LargePageBytes - 1);
    const uintptr_t end = (start + bytes) & ~(LargePageBytes - 1);
    if (end > first) {
        // A refusal (no large pages configured, an older kernel) leaves the block as it was.
        (void)madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}

} // namespace tavrin
