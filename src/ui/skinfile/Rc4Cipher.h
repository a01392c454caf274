#pragma once

#include <QByteArray>

#include <optional>

namespace tavrin {

// RC4 through libgcrypt. The same call enciphers and deciphers.
class Rc4Cipher
{
public:
    // libgcrypt refuses keys shorter than 5 bytes; such a key gives nullopt.
    static std::optional<QByteArray> Transform(const QByteArray& key, const QByteArray& data);
};

} // namespace tavrin
