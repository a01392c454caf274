#pragma once

#include <cstddef>

namespace tavrin {

// The size of the large pages the system backs memory with when asked (2 MiB on x86-64), and
// of the small ones it backs memory with otherwise.
inline constexpr size_t LargePageBytes = size_t{2} << 20;
inline constexpr size_t SmallPageBytes = 4096;

// Asks the system to back the whole large pages inside [data, data + bytes) with large pages
// when they are first touched. Worth it for a block of megabytes about to be filled at once:
// each small page costs a fault of its own. A block of whole large pages from a boundary but for
// a header in its first small page (a block the system mapped afresh) gets its first large page
// at once as well. Only a hint; nothing changes where it is not given.
void AdviseLargePages(const void* data, size_t bytes);

// Has the system map the whole small pages inside [data, data + bytes) at once, ready to be
// written, where each would otherwise be faulted in at its first touch: about ten microseconds
// a page on a virtual machine, against about one in a batch. For memory the caller owns and is
// about to fill; the contents stay as they are. Only a hint.
void PrefaultPages(void* data, size_t bytes);

} // namespace tavrin
