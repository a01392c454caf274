#include "Pbkdf2Sha1.h"

// The block-level SHA-1 interface is marked deprecated in OpenSSL 3 but stays exported; it is
// what lets an iteration cost exactly two compressions.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <array>
#include <cstring>

namespace tavrin {

namespace {

constexpr int DigestSize = SHA_DIGEST_LENGTH;
constexpr int BlockSize = SHA_CBLOCK;

using Digest = std::array<unsigned char, DigestSize>;

// The state after one of HMAC's padded key blocks; every hash of the iterations starts there.
SHA_CTX PaddedKeyState(const unsigned char* key, unsigned char pad)
{
    std::array<unsigned char, BlockSize> block{};
    for (int i = 0; i < BlockSize; ++i)
        block[static_cast<size_t>(i)] = static_cast<unsigned char>(key[i] ^ pad);
    SHA_CTX state;
    SHA1_Init(&state);
    SHA1_Update(&state, block.data(), block.size());
    return state;
}

// SHA-1 of a 20-byte message following a padded key block: the message, its padding and the
// length (84 bytes in all) fill exactly one block, so one compression gives the digest.
class ShortMessageHash
{
public:
    ShortMessageHash()
    {
        m_block[DigestSize] = 0x80;
        constexpr unsigned bits = (BlockSize + DigestSize) * 8;
        m_block[BlockSize - 2] = static_cast<unsigned char>(bits >> 8);
        m_block[BlockSize - 1] = static_cast<unsigned char>(bits & 0xFF);
    }

    void hash(const SHA_CTX& start, Digest& message)
    {
        std::memcpy(m_block.data(), message.data(), DigestSize);
        SHA_CTX state = start;
        SHA1_Transform(&state, m_block.data());
        const SHA_LONG words[5] = {state.h0, state.h1, state.h2, state.h3, state.h4};
        for (size_t i = 0; i < 5; ++i) {
            message[4 * i] = static_cast<unsigned char>(words[i] >> 24);
            message[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
            message[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
            message[4 * i + 3] = static_cast<unsigned char>(words[i]);
        }
    }

private:
    std::array<unsigned char, BlockSize> m_block{};
};

} // namespace

QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    std::array<unsigned char, BlockSize> key{};
    if (password.size() > BlockSize)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()), static_cast<size_t>(password.size()),
             key.data());
    else
        std::memcpy(key.data(), password.constData(), static_cast<size_t>(password.size()));
    const SHA_CTX inner = PaddedKeyState(key.data(), 0x36);
    const SHA_CTX outer = PaddedKeyState(key.data(), 0x5C);
    ShortMessageHash shortHash;

    QByteArray out;
    out.reserve(length);
    for (uint32_t blockIndex = 1; out.size() < length; ++blockIndex) {
        const unsigned char index[4] = {static_cast<unsigned char>(blockIndex >> 24),
                                        static_cast<unsigned char>(blockIndex >> 16),
                                        static_cast<unsigned char>(blockIndex >> 8),
                                        static_cast<unsigned char>(blockIndex)};
        Digest u{};
        SHA_CTX state = inner;
        SHA1_Update(&state, salt.constData(), static_cast<size_t>(salt.size()));
        SHA1_Update(&state, index, sizeof index);
        SHA1_Final(u.data(), &state);
        shortHash.hash(outer, u);
        Digest sum = u;
        for (int i = 1; i < iterations; ++i) {
            shortHash.hash(inner, u);
            shortHash.hash(outer, u);
            for (size_t k = 0; k < sum.size(); ++k)
                sum[k] ^= u[k];
        }
        out.append(reinterpret_cast<const char*>(sum.data()),
                   std::min<qsizetype>(DigestSize, length - out.size()));
    }
    return out;
}

} // namespace tavrin
