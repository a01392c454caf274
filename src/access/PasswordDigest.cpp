/*
 * Turns a text into an MD5-style digest in hex. The text is encoded to bytes, the bytes are padded
 * to a multiple of 64, and each block is folded into four running 32-bit words. Blocks must be
 * processed in order, because each starts from the state the previous one left. Words are read and
 * written low byte first, independent of the host's byte order.
 */
#include "PasswordDigest.h"

#include "base/ByteText.h"

#include <cstring>

namespace tavrin {

namespace {

// Per-round shift amounts and additive constants (floor(abs(sin(i + 1)) * 2^32)).
constexpr std::array<uint32_t, 64> Shifts{
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

constexpr std::array<uint32_t, 64> Constants{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The count must lie between 1 and 31, since 0 would shift right by 32, which is undefined. The
// shift table holds values from 4 to 23.
constexpr uint32_t rotateLeft(uint32_t value, uint32_t count)
{
    return (value << count) | (value >> (32 - count));
}

void processBlock(std::array<uint32_t, 4>& state, const uint8_t* block)
{
    std::array<uint32_t, 16> words{};
    for (size_t i = 0; i < words.size(); ++i) {
        // The casts come before the shifts: a plain uint8_t promotes to int, and 0x80 shifted by
        // 24 would not fit. Bytes 01 02 00 00 give 0x00000201.
        words[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8
            | static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
    }
    uint32_t a = state[0];
    uint32_t b = state[1];
    uint32_t c = state[2];
    uint32_t d = state[3];
    for (size_t i = 0; i < 64; ++i) {
        uint32_t mixed = 0;
        size_t word = 0;
        // Each group of sixteen steps has its own mixing function and visits all sixteen words
        // once in its own order; step 17 takes word (5 * 17 + 1) % 16 = 6.
        if (i < 16) {
            mixed = (b & c) | (~b & d);
            word = i;
        } else if (i < 32) {
            mixed = (d & b) | (~d & c);
            word = (5 * i + 1) % 16;
        } else if (i < 48) {
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
        } else {
            mixed = c ^ (b | ~d);
            word = (7 * i) % 16;
        }
        // The order matters: d is saved before it is overwritten, and b changes only after c has
        // taken its old value. Sums wrap modulo 2^32, as the algorithm requires.
        const uint32_t next = d;
        d = c;
        c = b;
        b = b + rotateLeft(a + mixed + Constants[i] + words[word], Shifts[i]);
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

std::array<uint8_t, 16> PasswordDigestBytes(const QByteArray& bytes)
{
    const auto length = static_cast<uint64_t>(bytes.size());
    QByteArray message = bytes;
    // Three bytes get 0x80 and 52 zeros to reach 56; 60 bytes spill over and are filled up to 120.
    // The eight length bytes then complete the block, at 64 or 128.
    if (length % 64 != 56) {
        message.append(static_cast<char>(0x80));
        while (message.size() % 64 != 56) {
            message.append('\0');
        }
    }
    // Counts the original bytes, not the padding: three bytes give 24, stored as 18 hex followed
    // by seven zero bytes.
    const uint64_t bitLength = length * 8;
    for (int i = 0; i < 8; ++i) {
        message.append(static_cast<char>((bitLength >> (8 * i)) & 0xff));
    }

    std::array<uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* data = reinterpret_cast<const uint8_t*>(message.constData());
    for (qsizetype offset = 0; offset < message.size(); offset += 64) {
        processBlock(state, data + offset);
    }

    std::array<uint8_t, 16> digest{};
    for (size_t word = 0; word < state.size(); ++word) {
        for (size_t byte = 0; byte < 4; ++byte) {
            digest[word * 4 + byte] = static_cast<uint8_t>((state[word] >> (8 * byte)) & 0xff);
        }
    }
    return digest;
}

QString PasswordDigest(QStringView text)
{
    const std::array<uint8_t, 16> digest = PasswordDigestBytes(ToGb18030(text));
    static constexpr char HexDigits[] = "0123456789abcdef";
    QString hex;
    hex.reserve(32);
    for (uint8_t byte : digest) {
        // High half first, and leading zeros stay: 0x0a becomes 0a, so the text always has 32
        // digits.
        hex.append(QLatin1Char(HexDigits[byte >> 4]));
        hex.append(QLatin1Char(HexDigits[byte & 0x0f]));
    }
    return hex;
}

} // namespace tavrin
