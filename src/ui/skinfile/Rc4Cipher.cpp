#include "Rc4Cipher.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tavrin {

// Written out rather than taken from a cryptographic library: the skin file is megabytes long
// and read at every start, and a plain loop over a byte table runs through it several times
// faster than a library's general cipher interface.
std::optional<QByteArray> Rc4Cipher::Transform(const QByteArray& key, const QByteArray& data)
{
    if (key.size() < 5 || key.size() > 256)
        return std::nullopt;
    std::array<uint8_t, 256> state{};
    for (int i = 0; i < 256; ++i)
        state[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    const auto* keyBytes = reinterpret_cast<const uint8_t*>(key.constData());
    const auto keyLength = static_cast<size_t>(key.size());
    uint8_t j = 0;
    for (size_t i = 0; i < 256; ++i) {
        j = static_cast<uint8_t>(j + state[i] + keyBytes[i % keyLength]);
        std::swap(state[i], state[j]);
    }

    QByteArray out(data.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const uint8_t*>(data.constData());
    auto* to = reinterpret_cast<uint8_t*>(out.data());
    uint8_t x = 0;
    uint8_t y = 0;
    for (qsizetype n = 0; n < data.size(); ++n) {
        x = static_cast<uint8_t>(x + 1);
        const uint8_t sx = state[x];
        y = static_cast<uint8_t>(y + sx);
        const uint8_t sy = state[y];
        state[x] = sy;
        state[y] = sx;
        to[n] = static_cast<uint8_t>(in[n] ^ state[static_cast<uint8_t>(sx + sy)]);
    }
    return out;
}

} // namespace tavrin
