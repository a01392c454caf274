#include "SqlCipherRawKey.h"

#include "Pbkdf2Sha1.h"

#include <QFile>

namespace tavrin {

namespace {

// The cipher library's defaults, under which every data file is made.
constexpr int SaltSize = 16;
constexpr int KeySize = 32;
constexpr int KeyIterations = 64000;

} // namespace

std::optional<QByteArray> SqlCipherRawKey(const QString& path, const QByteArray& passphrase)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray salt = file.read(SaltSize);
    if (salt.size() != SaltSize)
        return std::nullopt;
    const QByteArray key = Pbkdf2HmacSha1(passphrase, salt, KeyIterations, KeySize);
    return QByteArray("x'") + key.toHex().toUpper() + QByteArray("'");
}

} // namespace tavrin
