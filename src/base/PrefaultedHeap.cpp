#include "PrefaultedHeap.h"

#include "LargePages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace tavrin {

namespace {

// Pieces under the size from which the allocator maps blocks of their own (128 KiB at least),
// so that they come from the heap, one after another.
constexpr size_t PieceBytes = size_t{64} << 10;
constexpr size_t MostPieces = 512; // 32 MiB

} // namespace

PrefaultedHeap::PrefaultedHeap(size_t bytes)
{
    const size_t pieces = std::min(bytes / PieceBytes, MostPieces);
    if (pieces == 0)
        return;
    std::array<void*, MostPieces + 1> taken{};
    size_t count = 0;
    while (count < pieces + 1) {
        void* piece = std::malloc(PieceBytes);
        if (!piece)
            break;
        taken[count++] = piece;
    }
    if (count < 2) {
        std::free(count ? taken[0] : nullptr);
        return;
    }
    const auto address = [](void* p) { return reinterpret_cast<uintptr_t>(p); };
    const auto [lowest, highest] = std::minmax_element(taken.begin(), taken.begin() + count,
                                                       [&](void* a, void* b) { return address(a) < address(b); });
    const uintptr_t from = address(*lowest);
    const uintptr_t to = address(*highest);
    // Only pieces lying side by side: then every page between them is one of theirs.
    if (to > from && to - from <= count * (PieceBytes + SmallPageBytes))
        PrefaultPages(*lowest, to - from);
    m_fence = *highest;
    for (size_t i = 0; i < count; ++i) {
        if (taken[i] != m_fence)
            std::free(taken[i]);
    }
}

PrefaultedHeap::~PrefaultedHeap()
{
    std::free(m_fence);
}

} // namespace tavrin
