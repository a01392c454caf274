#pragma once

#include <QByteArray>

#include <optional>

namespace tavrin {

// RC4, the skin file's cipher. The same call enciphers and deciphers.
class Rc4Cipher
{
public:
    // Keys shorter than 5 bytes (or longer than 256) are refused with nullopt, as cryptographic
    // libraries do.
    static std::optional<QByteArray> Transform(const QByteArray& key, const QByteArray& data);
};

} // namespace tavrin
