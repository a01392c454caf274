#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace tavrin {

// The login password's digest: MD5 (RFC 1321) of the text's GBK bytes as 32 lower-case
// hex digits. One difference from the standard padding is kept because stored digests
// were made with it: a byte length of 56 modulo 64 gets no 0x80 byte and no zero bytes,
// the 64-bit bit length follows the data directly.
QString PasswordDigest(QStringView text);

// The same over raw bytes, as 16 digest bytes.
std::array<uint8_t, 16> PasswordDigestBytes(const QByteArray& bytes);

} // namespace tavrin
