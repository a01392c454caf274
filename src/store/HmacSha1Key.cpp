/*
 * Prepares the two SHA-1 states HMAC starts from by bringing the key to one 64-byte block and
 * compressing it once with each pad, wiping the key blocks afterwards.
 */
#include "HmacSha1Key.h"

#include <openssl/crypto.h>

#include <array>
#include <cstring>

namespace tavrin {

namespace {

SHA_CTX PaddedKeyState(const std::array<unsigned char, SHA_CBLOCK>& key, unsigned char pad)
{
    std::array<unsigned char, SHA_CBLOCK> block{};
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(key[i] ^ pad);
    SHA_CTX state;
    SHA1_Init(&state);
    SHA1_Update(&state, block.data(), block.size());
    OPENSSL_cleanse(block.data(), block.size());
    return state;
}

} // namespace

HmacSha1Key HmacSha1Key::of(const unsigned char* key, size_t size)
{
    std::array<unsigned char, SHA_CBLOCK> block{};
    // A hashed key fills only 20 bytes; the zeros already in the block are the padding HMAC
    // requires.
    if (size > block.size())
        SHA1(key, size, block.data());
    else if (size > 0)
        std::memcpy(block.data(), key, size);
    const HmacSha1Key states{PaddedKeyState(block, 0x36), PaddedKeyState(block, 0x5C)};
    OPENSSL_cleanse(block.data(), block.size());
    return states;
}

} // namespace tavrin
