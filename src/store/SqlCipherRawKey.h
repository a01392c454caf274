#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavrin {

// The key an existing data file is enciphered with, derived here from the passphrase and the
// salt at the file's head as the cipher library would, in the form the library takes as a raw
// key ("x'…'"). The library's own derivation goes through general interfaces and takes about
// three times as long; every start derives one key per file. Nullopt when the file is missing
// or shorter than a salt.
std::optional<QByteArray> SqlCipherRawKey(const QString& path, const QByteArray& passphrase);

} // namespace tavrin
