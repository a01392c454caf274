#pragma once

struct sqlcipher_provider;

namespace tavrin {

// The cipher library's own provider sets up OpenSSL's cipher and HMAC anew for every 1 KB page
// (allocations, algorithm look-ups under locks, the HMAC key's padding), several times the cost
// of the page's AES and SHA-1 themselves. This provider keeps a keyed cipher context and the
// HMAC's padded-key states for as long as the key stays the same and leaves everything else
// (cipher choice, sizes, randomness) to the library's provider. Page bytes are the same either
// way, so files move freely between the two.
class SqlCipherPageProvider
{
public:
    // Makes this provider the default for every connection opened from now on. Safe to call from
    // any thread, any number of times; does nothing with a cipher library of another interface.
    static void install();

    // Whether the library has the provider interface this is written for (SQLCipher 3.x).
    static bool available();

    static const sqlcipher_provider& provider();
    // The library's own provider, which this one stands in for (and tests compare with).
    static const sqlcipher_provider& library();
};

} // namespace tavrin
