#pragma once

#include <cstddef>

namespace tavrin {

// The size of the large pages the system backs memory with when asked (2 MiB on x86-64).
inline constexpr size_t LargePageBytes = size_t{2} << 20;

// Asks the system to back the whole large pages inside [data, data + bytes) with large pages
// when they are first touched. Worth it for a block of megabytes about to be filled at once:
// each small page costs a fault of its own. Only a hint; nothing changes where it is not given.
void AdviseLargePages(const void* data, size_t bytes);

} // namespace tavrin
