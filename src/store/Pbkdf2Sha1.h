#pragma once

#include <QByteArray>

namespace tavrin {

// PBKDF2 with HMAC-SHA1 (RFC 8018), the key derivation of the data files' cipher.
QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// How the iterations' compressions run: one at a time through the crypto library, or two
// output blocks' chains side by side with the processor's SHA instructions.
enum class Sha1Compression { Library, TwoLanes };

// The same with the way chosen; the one above takes TwoLanes where the processor has the
// instructions. TwoLanes without them runs as Library.
QByteArray Pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations, int length,
                          Sha1Compression compression);

} // namespace tavrin
