#include "Rc4Stream.h"

// The low-level RC4 interface is marked for removal in favour of the general cipher one, which
// is several times slower on long texts and needs the legacy provider loaded.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/rc4.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tavrin {

std::optional<Rc4Stream> Rc4Stream::FromKey(const QByteArray& key)
{
    if (key.size() < 5 || key.size() > 256)
        return std::nullopt;
    Rc4Stream stream;
    auto& state = stream.m_state;
    for (int i = 0; i < 256; ++i)
        state[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    const auto* keyBytes = reinterpret_cast<const uint8_t*>(key.constData());
    const auto keyLength = static_cast<size_t>(key.size());
    uint8_t j = 0;
    for (size_t i = 0; i < 256; ++i) {
        j = static_cast<uint8_t>(j + state[i] + keyBytes[i % keyLength]);
        std::swap(state[i], state[j]);
    }
    return stream;
}

// The skin file is megabytes long and deciphered at every start: long runs go through the
// cryptographic library's assembly RC4, which is about half as fast again as a plain loop; the
// state moves into its table and back, which costs nothing beside a run that long.
void Rc4Stream::Apply(const char* in, char* out, qsizetype length)
{
    if (length >= LibraryRunLength) {
        RC4_KEY key;
        key.x = m_x;
        key.y = m_y;
        std::copy(m_state.begin(), m_state.end(), std::begin(key.data));
        RC4(&key, static_cast<size_t>(length), reinterpret_cast<const unsigned char*>(in),
            reinterpret_cast<unsigned char*>(out));
        for (size_t i = 0; i < m_state.size(); ++i)
            m_state[i] = static_cast<uint8_t>(key.data[i]);
        m_x = static_cast<uint8_t>(key.x);
        m_y = static_cast<uint8_t>(key.y);
        return;
    }
    // The loop works on a local copy of the table: the output bytes could otherwise alias the
    // member table and keep the compiler from holding it close.
    std::array<uint8_t, 256> state = m_state;
    const auto* from = reinterpret_cast<const uint8_t*>(in);
    auto* to = reinterpret_cast<uint8_t*>(out);
    uint8_t x = m_x;
    uint8_t y = m_y;
    for (qsizetype n = 0; n < length; ++n) {
        x = static_cast<uint8_t>(x + 1);
        const uint8_t sx = state[x];
        y = static_cast<uint8_t>(y + sx);
        const uint8_t sy = state[y];
        state[x] = sy;
        state[y] = sx;
        to[n] = static_cast<uint8_t>(from[n] ^ state[static_cast<uint8_t>(sx + sy)]);
    }
    m_state = state;
    m_x = x;
    m_y = y;
}

void Rc4Stream::Skip(qsizetype length)
{
    // Skips are short (within one noted kilobyte), so the output can go to a scratch block.
    std::array<char, 1024> scratch{};
    while (length > 0) {
        const qsizetype step = std::min<qsizetype>(length, static_cast<qsizetype>(scratch.size()));
        Apply(scratch.data(), scratch.data(), step);
        length -= step;
    }
}

} // namespace tavrin
