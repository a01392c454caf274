#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

namespace tavrin {

// RC4 as a running stream: the state can be copied at any point and carried on from there
// later, so one part of a long enciphered text can be deciphered without the bytes before it.
class Rc4Stream
{
public:
    // Keys shorter than 5 bytes (or longer than 256) are refused with nullopt, as cryptographic
    // libraries do.
    static std::optional<Rc4Stream> FromKey(const QByteArray& key);

    // Enciphers (or deciphers: the same thing) length bytes from in to out and moves on past
    // them. in and out may be the same place.
    void Apply(const char* in, char* out, qsizetype length);
    // Moves on past length bytes without producing them.
    void Skip(qsizetype length);

private:
    // Runs at least this long go through the cryptographic library.
    static constexpr qsizetype LibraryRunLength = 512;

    Rc4Stream() = default;

    std::array<uint8_t, 256> m_state{};
    uint8_t m_x = 0;
    uint8_t m_y = 0;
};

} // namespace tavrin
