/*
 * Derives key bytes with PBKDF2 by computing 20-byte output blocks and joining them until the
 * requested length is reached. The password is turned into two saved HMAC states once, and every
 * later hash starts from a copy of them, so an iteration costs two compressions. Each block begins
 * with a hash over the salt and block number, then folds the remaining iterations in by XOR.
 * Blocks are independent of each other, which lets two be computed side by side where the
 * processor allows it.
 */
#include "Pbkdf2Sha1.h"

#include "HmacSha1Key.h"
#include "Sha1TwoLanes.h"
#include "ShaExtensions.h"


#include <array>
#include <cstring>

namespace tavrin {

namespace {

constexpr int DigestSize = SHA_DIGEST_LENGTH;
constexpr int BlockSize = SHA_CBLOCK;

using Digest = std::array<unsigned char, DigestSize>;

// A state's words, and a digest as the five big-endian words it is made of (and back).
Sha1TwoLanes::State StateWords(const SHA_CTX& state)
{
    return {state.h0, state.h1, state.h2, state.h3, state.h4};
}

Sha1TwoLanes::State DigestWords(const Digest& digest)
{
    Sha1TwoLanes::State words{};
    // Each byte is widened to uint32_t before shifting, because a promoted int could overflow when
    // a byte of 0x80 or more moves up by 24.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = uint32_t{digest[4 * i]} << 24 | uint32_t{digest[4 * i + 1]} << 16
            | uint32_t{digest[4 * i + 2]} << 8 | uint32_t{digest[4 * i + 3]};
    return words;
}

Digest WordsDigest(const Sha1TwoLanes::State& words)
{
    Digest digest{};
    for (size_t i = 0; i < words.size(); ++i) {
        digest[4 * i] = static_cast<unsigned char>(words[i] >> 24);
        digest[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
        digest[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
        digest[4 * i + 3] = static_cast<unsigned char>(words[i]);
    }
    return digest;
}

// SHA-1 of a 20-byte message following a padded key block: the message, its padding and the
// length (84 bytes in all) fill exactly one block, so one compression gives the digest.
class ShortMessageHash
{
public:
    ShortMessageHash()
    {
        m_block[DigestSize] = 0x80;
        // The length counts the padded key block too: (64 + 20) * 8 = 672 bits, or 0x02A0, stored
        // big-endian as 0x02 and 0xA0 in the last two bytes.
        constexpr unsigned bits = (BlockSize + DigestSize) * 8;
        m_block[BlockSize - 2] = static_cast<unsigned char>(bits >> 8);
        m_block[BlockSize - 1] = static_cast<unsigned char>(bits & 0xFF);
    }

    void hash(const SHA_CTX& start, Digest& message)
    {
        // Only the first 20 bytes change between calls, so the padding set by the constructor
        // stays valid. The digest replaces the message, ready to be the input of the next hash.
        std::memcpy(m_block.data(), message.data(), DigestSize);
        SHA_CTX state = start;
        SHA1_Transform(&state, m_block.data());
        message = WordsDigest(StateWords(state));
    }

private:
    std::array<unsigned char, BlockSize> m_block{};
};

// The output blocks' chains under one password: a block's U1 from the salt and its number, then
// the iterations.
class KeyChains
{
public:
    KeyChains(const QByteArray& password, const QByteArray& salt, int iterations)
        : m_salt(salt)
        , m_iterations(iterations)
    {
        const HmacSha1Key key = HmacSha1Key::of(reinterpret_cast<const unsigned char*>(password.constData()),
                                                static_cast<size_t>(password.size()));
        m_inner = key.inner;
        m_outer = key.outer;
    }

    Digest firstU(uint32_t blockIndex)
    {
        const unsigned char index[4] = {static_cast<unsigned char>(blockIndex >> 24),
                                        static_cast<unsigned char>(blockIndex >> 16),
                                        static_cast<unsigned char>(blockIndex >> 8),
                                        static_cast<unsigned char>(blockIndex)};
        Digest u{};
        SHA_CTX state = m_inner;
        // The salt can have any length, so the inner hash takes the general path with the
        // library's own padding; its 20-byte result then fits the short outer hash.
        SHA1_Update(&state, m_salt.constData(), static_cast<size_t>(m_salt.size()));
        SHA1_Update(&state, index, sizeof index);
        SHA1_Final(u.data(), &state);
        m_shortHash.hash(m_outer, u);
        return u;
    }

    Digest sum(uint32_t blockIndex)
    {
        Digest u = firstU(blockIndex);
        Digest sum = u;
        // Starts at 1 because the sum already holds U1; an iteration count of 1 returns U1
        // unchanged.
        for (int i = 1; i < m_iterations; ++i) {
            m_shortHash.hash(m_inner, u);
            m_shortHash.hash(m_outer, u);
            for (size_t k = 0; k < sum.size(); ++k)
                sum[k] ^= u[k];
        }
        return sum;
    }

    // Two blocks' chains at once; needs the processor's SHA instructions.
    std::array<Digest, 2> sumsTwoLanes(uint32_t firstIndex)
    {
        const Sha1TwoLanes::Pair sums = Sha1TwoLanes::pbkdf2Sums(
            StateWords(m_inner), StateWords(m_outer),
            {DigestWords(firstU(firstIndex)), DigestWords(firstU(firstIndex + 1))}, m_iterations);
        return {WordsDigest(sums[0]), WordsDigest(sums[1])};
    }

private:
    QByteArray m_salt;
    int m_iterations;
    SHA_CTX m_inner;
    SHA_CTX m_outer;
    ShortMessageHash m_shortHash;
};

void AppendBlock(QByteArray& out, const Digest& block, int length)
{
    // The last block is cut to what is still missing: for a length of 50 the blocks add 20, 20 and
    // 10 bytes.
    out.append(reinterpret_cast<const char*>(block.data()), std::min<qsizetype>(DigestSize, length - out.size()));
}

} // namespace

QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    return Pbkdf2HmacSha1(password, salt, iterations, length,
                          ProcessorHasShaExtensions() ? Sha1Compression::TwoLanes : Sha1Compression::Library);
}

QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int length,
                          Sha1Compression compression)
{
    // The processor is checked again here, since a caller may ask for TwoLanes on a machine
    // without the instructions.
    const bool twoLanes = compression == Sha1Compression::TwoLanes && ProcessorHasShaExtensions();
    KeyChains chains(password, salt, iterations);
    QByteArray out;
    out.reserve(length);
    // PBKDF2 numbers its blocks from 1. For a length of 50 with two lanes, blocks 1 and 2 run as a
    // pair, and block 3 runs alone because only 10 bytes remain.
    for (uint32_t blockIndex = 1; out.size() < length;) {
        // A pair runs in the two lanes only when both of its blocks are wanted.
        if (twoLanes && length - out.size() > DigestSize) {
            for (const Digest& block : chains.sumsTwoLanes(blockIndex))
                AppendBlock(out, block, length);
            blockIndex += 2;
        } else {
            AppendBlock(out, chains.sum(blockIndex), length);
            ++blockIndex;
        }
    }
    return out;
}

} // namespace tavrin
