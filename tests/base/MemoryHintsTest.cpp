#include "base/LargePages.h"
#include "base/PrefaultedHeap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

namespace tavrin {
namespace {

// The hints map memory in advance; what the memory holds must come through untouched, whether
// the range starts and ends on page boundaries or not.
TEST(MemoryHintsTest, HintedMemoryKeepsWhatItHolds)
{
    std::vector<unsigned char> block(3 * LargePageBytes + 5000);
    std::iota(block.begin(), block.end(), static_cast<unsigned char>(7));
    const std::vector<unsigned char> before = block;
    PrefaultPages(block.data() + 3, block.size() - 10);
    AdviseLargePages(block.data() + 1, block.size() - 1);
    EXPECT_EQ(block, before);
}

// The room is only memory the allocator hands out again: blocks made while it lives and after
// it has gone are whole and writable, and the heap gives everything back when they go.
TEST(MemoryHintsTest, SmallBlocksComeFromThePrefaultedRoomAsFromAnyHeap)
{
    std::vector<char*> blocks;
    {
        const PrefaultedHeap room(size_t{2} << 20);
        for (int i = 0; i < 20'000; ++i) {
            char* block = static_cast<char*>(std::malloc(static_cast<size_t>(16 + i % 200)));
            ASSERT_NE(block, nullptr);
            std::memset(block, i & 0x7F, static_cast<size_t>(16 + i % 200));
            blocks.push_back(block);
        }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i][15 + i % 200], static_cast<char>(i & 0x7F)) << i;
        std::free(blocks[i]);
    }
    const PrefaultedHeap none(0);
    const PrefaultedHeap tooLarge(size_t{1} << 40);
}

} // namespace
} // namespace tavrin
