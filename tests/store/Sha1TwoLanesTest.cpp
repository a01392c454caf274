/*
 * Checks Sha1TwoLanes::compress, which advances two SHA-1 states by one block each, against
 * OpenSSL's compression run on one state at a time. LibraryCompress gives the expected state and
 * CountingBlock the varied input. The first test takes single steps from many states, the second
 * feeds results back in for fifty rounds. Both call the two-lane code directly, so they are
 * skipped on processors without the SHA instructions.
 */
#include "store/Sha1TwoLanes.h"
#include "store/ShaExtensions.h"

// The library's own block compression is the reference.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <gtest/gtest.h>

#include <vector>

namespace tavrin {
namespace {

using State = Sha1TwoLanes::State;
using Block = std::array<unsigned char, 64>;

State LibraryCompress(const State& state, const Block& block)
{
    SHA_CTX context;
    // Puts the whole context in a defined condition; the five words it sets are then replaced by
    // the caller's state.
    SHA1_Init(&context);
    context.h0 = state[0];
    context.h1 = state[1];
    context.h2 = state[2];
    context.h3 = state[3];
    context.h4 = state[4];
    // Runs the bare compression on 64 bytes, with no padding or length added, which is what one
    // lane does.
    SHA1_Transform(&context, block.data());
    return {context.h0, context.h1, context.h2, context.h3, context.h4};
}

Block CountingBlock(unsigned char first, unsigned char step)
{
    Block block{};
    // The sum wraps at 256: first 0xFF with step 37 gives 255, 36, 73 and so on.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(first + step * i);
    return block;
}

// Each lane must give the library's result for its own state and block, whatever the other
// lane holds; the pairs cross every state with every block, lanes swapped as well.
TEST(Sha1TwoLanesTest, EachLaneCompressesAsTheLibrary)
{
    if (!ProcessorHasShaExtensions())
        GTEST_SKIP() << "no SHA instructions here";
    const std::vector<State> states{{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0},
                                    {0xFFFFFFFF, 0x00000000, 0x80000001, 0x7FFFFFFE, 0xDEADBEEF},
                                    {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210, 0x0F1E2D3C}};
    const std::vector<Block> blocks{Block{}, CountingBlock(0, 1), CountingBlock(0xFF, 37), Block{0x80}};
    for (size_t s1 = 0; s1 < states.size(); ++s1) {
        for (size_t b1 = 0; b1 < blocks.size(); ++b1) {
            // The second lane takes the next state and block, wrapping at the end: state 2 with
            // block 3 is paired with state 0 and block 0. Over the 12 passes each lane meets each
            // combination once.
            const size_t s2 = (s1 + 1) % states.size();
            const size_t b2 = (b1 + 1) % blocks.size();
            Sha1TwoLanes::Pair pair{states[s1], states[s2]};
            Sha1TwoLanes::compress(pair, blocks[b1].data(), blocks[b2].data());
            EXPECT_EQ(pair[0], LibraryCompress(states[s1], blocks[b1])) << "state " << s1 << ", block " << b1;
            EXPECT_EQ(pair[1], LibraryCompress(states[s2], blocks[b2])) << "state " << s2 << ", block " << b2;
        }
    }
}

// Compressions in a row keep each lane's state its own.
TEST(Sha1TwoLanesTest, ChainsOfCompressionsStayApart)
{
    if (!ProcessorHasShaExtensions())
        GTEST_SKIP() << "no SHA instructions here";
    State first{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    State second{0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x55555555};
    // The pair copies both states here and is not set again, so an error in any round carries
    // through to the comparison after the loop.
    Sha1TwoLanes::Pair pair{first, second};
    for (int i = 0; i < 50; ++i) {
        const Block a = CountingBlock(static_cast<unsigned char>(i), 3);
        const Block b = CountingBlock(static_cast<unsigned char>(200 - i), 11);
        Sha1TwoLanes::compress(pair, a.data(), b.data());
        first = LibraryCompress(first, a);
        second = LibraryCompress(second, b);
    }
    EXPECT_EQ(pair[0], first);
    EXPECT_EQ(pair[1], second);
}

} // namespace
} // namespace tavrin
