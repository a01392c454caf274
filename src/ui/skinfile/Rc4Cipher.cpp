/*
 * Runs a whole byte array through a fresh Rc4Stream, so each call starts at the beginning of the
 * key stream.
 */
#include "Rc4Cipher.h"

#include "Rc4Stream.h"

namespace tavrin {

std::optional<QByteArray> Rc4Cipher::Transform(const QByteArray& key, const QByteArray& data)
{
    std::optional<Rc4Stream> stream = Rc4Stream::FromKey(key);
    if (!stream)
        return std::nullopt;
    QByteArray out(data.size(), Qt::Uninitialized);
    stream->Apply(data.constData(), out.data(), data.size());
    return out;
}

} // namespace tavrin
