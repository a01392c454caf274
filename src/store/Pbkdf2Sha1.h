#pragma once

#include <QByteArray>

namespace tavrin {

// PBKDF2 with HMAC-SHA1 (RFC 8018), the key derivation of the data files' cipher.
QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int length);

} // namespace tavrin
