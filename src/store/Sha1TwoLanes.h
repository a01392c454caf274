#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

// SHA-1 compressions of two independent messages side by side with the processor's SHA
// instructions. One compression waits on the one before it, which leaves the SHA units mostly
// idle; a second chain fills that wait, so two chains take about the time of one.
// Callers check ProcessorHasShaExtensions() first.
class Sha1TwoLanes
{
public:
    // h0..h4 of a SHA-1 state, or a digest read as five big-endian words.
    using State = std::array<uint32_t, 5>;
    using Pair = std::array<State, 2>;

    // One compression of a 64-byte block in each lane.
    static void compress(Pair& states, const unsigned char* firstBlock, const unsigned char* secondBlock);

    // The rest of two PBKDF2-HMAC-SHA1 chains under one key, given the padded-key states and
    // each chain's first U: iterations - 1 more rounds of U = HMAC(U), each lane's U XORed
    // into its sum. Returns the sums, which include the first U.
    static Pair pbkdf2Sums(const State& inner, const State& outer, const Pair& firstU, int iterations);
};

} // namespace tavrin
