#include "Sha1TwoLanes.h"

#include <cstdlib>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TAVRIN_SHA_TARGET __attribute__((target("sha,sse4.1")))
#endif

namespace tavrin {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Vectors hold words the way the SHA instructions take them: A (or the block's first word)
// in the highest element.
struct Lane
{
    __m128i abcd;
    __m128i e; // E in the highest element, zeros below
};

TAVRIN_SHA_TARGET __m128i ByteSwapMask()
{
    return _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
}

TAVRIN_SHA_TARGET Lane LoadState(const Sha1TwoLanes::State& s)
{
    return {_mm_set_epi32(static_cast<int>(s[0]), static_cast<int>(s[1]), static_cast<int>(s[2]),
                          static_cast<int>(s[3])),
            _mm_set_epi32(static_cast<int>(s[4]), 0, 0, 0)};
}

TAVRIN_SHA_TARGET Sha1TwoLanes::State StoreState(const Lane& lane)
{
    const auto word = [](int value) { return static_cast<uint32_t>(value); };
    return {word(_mm_extract_epi32(lane.abcd, 3)), word(_mm_extract_epi32(lane.abcd, 2)),
            word(_mm_extract_epi32(lane.abcd, 1)), word(_mm_extract_epi32(lane.abcd, 0)),
            word(_mm_extract_epi32(lane.e, 3))};
}

// A compression in progress in one lane.
struct Rounds
{
    __m128i abcd;
    __m128i previousAbcd; // before the last group of four rounds; gives the next group's E
    __m128i w[4];         // the last four groups' message words
};

// Four rounds; Group is 0..19. The message words for groups 4 and up come from the four
// groups before them.
template<int Group>
TAVRIN_SHA_TARGET inline __attribute__((always_inline)) void RoundGroup(Rounds& r, const Lane& start)
{
    __m128i& w = r.w[Group % 4];
    if constexpr (Group >= 4)
        w = _mm_sha1msg2_epu32(_mm_xor_si128(_mm_sha1msg1_epu32(w, r.w[(Group + 1) % 4]), r.w[(Group + 2) % 4]),
                               r.w[(Group + 3) % 4]);
    __m128i e;
    if constexpr (Group == 0)
        e = _mm_add_epi32(start.e, w);
    else
        e = _mm_sha1nexte_epu32(r.previousAbcd, w);
    r.previousAbcd = r.abcd;
    r.abcd = _mm_sha1rnds4_epu32(r.abcd, e, Group / 5);
}

// One compression in each lane, the two lanes' rounds interleaved so each fills the other's
// waits. The message words are already in the instructions' order.
template<int... Groups>
TAVRIN_SHA_TARGET inline __attribute__((always_inline)) void CompressBoth(Lane& a, const __m128i (&wa)[4], Lane& b,
                                                                          const __m128i (&wb)[4],
                                                                          std::integer_sequence<int, Groups...>)
{
    Rounds ra{a.abcd, a.abcd, {wa[0], wa[1], wa[2], wa[3]}};
    Rounds rb{b.abcd, b.abcd, {wb[0], wb[1], wb[2], wb[3]}};
    ((RoundGroup<Groups>(ra, a), RoundGroup<Groups>(rb, b)), ...);
    a = {_mm_add_epi32(ra.abcd, a.abcd), _mm_sha1nexte_epu32(ra.previousAbcd, a.e)};
    b = {_mm_add_epi32(rb.abcd, b.abcd), _mm_sha1nexte_epu32(rb.previousAbcd, b.e)};
}

TAVRIN_SHA_TARGET inline __attribute__((always_inline)) void CompressBoth(Lane& a, const __m128i (&wa)[4], Lane& b,
                                                                          const __m128i (&wb)[4])
{
    CompressBoth(a, wa, b, wb, std::make_integer_sequence<int, 20>());
}

TAVRIN_SHA_TARGET void LoadBlock(const unsigned char* block, __m128i (&w)[4])
{
    const __m128i mask = ByteSwapMask();
    for (int i = 0; i < 4; ++i)
        w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i)), mask);
}

// The block of a 20-byte message after one 64-byte block: the digest, the padding's 0x80 and
// the length of 84 bytes in bits. A digest's ABCD is already the first four words.
TAVRIN_SHA_TARGET inline __attribute__((always_inline)) void DigestBlock(const Lane& digest, __m128i (&w)[4])
{
    w[0] = digest.abcd;
    w[1] = _mm_or_si128(digest.e, _mm_set_epi32(0, static_cast<int>(0x80000000u), 0, 0));
    w[2] = _mm_setzero_si128();
    w[3] = _mm_set_epi32(0, 0, 0, (64 + 20) * 8);
}

} // namespace

TAVRIN_SHA_TARGET void Sha1TwoLanes::compress(Pair& states, const unsigned char* firstBlock,
                                              const unsigned char* secondBlock)
{
    Lane a = LoadState(states[0]);
    Lane b = LoadState(states[1]);
    __m128i wa[4], wb[4];
    LoadBlock(firstBlock, wa);
    LoadBlock(secondBlock, wb);
    CompressBoth(a, wa, b, wb);
    states = {StoreState(a), StoreState(b)};
}

TAVRIN_SHA_TARGET Sha1TwoLanes::Pair Sha1TwoLanes::pbkdf2Sums(const State& inner, const State& outer,
                                                              const Pair& firstU, int iterations)
{
    const Lane innerStart = LoadState(inner);
    const Lane outerStart = LoadState(outer);
    Lane ua = LoadState(firstU[0]);
    Lane ub = LoadState(firstU[1]);
    Lane sumA = ua;
    Lane sumB = ub;
    __m128i wa[4], wb[4];
    for (int i = 1; i < iterations; ++i) {
        DigestBlock(ua, wa);
        DigestBlock(ub, wb);
        ua = innerStart;
        ub = innerStart;
        CompressBoth(ua, wa, ub, wb);
        DigestBlock(ua, wa);
        DigestBlock(ub, wb);
        ua = outerStart;
        ub = outerStart;
        CompressBoth(ua, wa, ub, wb);
        sumA = {_mm_xor_si128(sumA.abcd, ua.abcd), _mm_xor_si128(sumA.e, ua.e)};
        sumB = {_mm_xor_si128(sumB.abcd, ub.abcd), _mm_xor_si128(sumB.e, ub.e)};
    }
    return {StoreState(sumA), StoreState(sumB)};
}

#else

// Without the instructions there is nothing to run; ProcessorHasShaExtensions() says no first.
void Sha1TwoLanes::compress(Pair&, const unsigned char*, const unsigned char*)
{
    std::abort();
}

Sha1TwoLanes::Pair Sha1TwoLanes::pbkdf2Sums(const State&, const State&, const Pair&, int)
{
    std::abort();
}

#endif

} // namespace tavrin
