#include "Rc4Stream.h"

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

// Written out rather than taken from a cryptographic library: the skin file is megabytes long
// and read at every start, and a plain loop over a byte table runs through it several times
// faster than a library's general cipher interface. The loop works on a local copy of the
// table: the output bytes could otherwise alias the member table and keep the compiler from
// holding it close.
void Rc4Stream::Apply(const char* in, char* out, qsizetype length)
{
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
