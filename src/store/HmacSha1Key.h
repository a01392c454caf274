#pragma once

// The block-level SHA-1 interface is deprecated in OpenSSL 3 but stays exported; it is what
// lets every message under one key start from saved states.
#ifndef OPENSSL_SUPPRESS_DEPRECATED
#define OPENSSL_SUPPRESS_DEPRECATED
#endif
#include <openssl/sha.h>

#include <cstddef>

namespace tavrin {

// HMAC-SHA1's two padded-key states for a key (hashed first when longer than a block): the
// inner and outer hashes of every message under the key start from them.
struct HmacSha1Key
{
    SHA_CTX inner;
    SHA_CTX outer;

    static HmacSha1Key of(const unsigned char* key, size_t size);
};

} // namespace tavrin
