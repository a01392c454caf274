#include "SkinFile.h"

#include "Rc4Cipher.h"

#include "base/ByteText.h"

#include <QByteArrayMatcher>
#include <QFile>

namespace tavrin {

QByteArray SkinFile::EntrySeparator()
{
    return ToGb18030(u"◆※");
}

QByteArray SkinFile::NameSeparator()
{
    return ToGb18030(u"●※");
}

std::optional<SkinStore> SkinFile::Read(const QString& path, const QByteArray& key, const QString& expectedText)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return FromBytes(bytes, key, expectedText);
}

std::optional<SkinStore> SkinFile::FromBytes(const QByteArray& fileBytes, const QByteArray& key,
                                             const QString& expectedText)
{
    const std::optional<QByteArray> plain = Rc4Cipher::Transform(key, fileBytes);
    if (!plain)
        return std::nullopt;
    std::optional<SkinStore> store = SplitEntries(*plain);
    if (!store || store->Data().constFirst() != ToGb18030(expectedText))
        return std::nullopt;
    return store;
}

std::optional<SkinStore> SkinFile::SplitEntries(const QByteArray& plain)
{
    const QByteArray entrySeparator = EntrySeparator();
    const QByteArray nameSeparator = NameSeparator();

    // The pictures make the file megabytes long: a skipping search runs through them faster,
    // and each entry's bytes are copied once, straight from the plain text.
    const QByteArrayMatcher entryMatcher(entrySeparator);
    const QByteArrayMatcher nameMatcher(nameSeparator);
    QList<std::pair<qsizetype, qsizetype>> pieces; // start and length in plain
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = entryMatcher.indexIn(plain, start);
        if (at < 0) {
            pieces.append({start, plain.size() - start});
            break;
        }
        pieces.append({start, at - start});
        start = at + entrySeparator.size();
    }
    if (pieces.size() < 2)
        return std::nullopt;

    SkinStore store;
    for (const auto& [pieceStart, pieceLength] : std::as_const(pieces)) {
        // Everything after the first name separator is data, so picture bytes that happen
        // to contain the separator survive whole.
        const QByteArrayView piece(plain.constData() + pieceStart, pieceLength);
        const qsizetype at = nameMatcher.indexIn(piece);
        if (at < 0) {
            store.Append(FromGb18030(piece.toByteArray()), QByteArray());
        } else {
            const qsizetype dataStart = at + nameSeparator.size();
            store.Append(FromGb18030(piece.first(at).toByteArray()), piece.sliced(dataStart).toByteArray());
        }
    }
    return store;
}

SkinFile::PackResult SkinFile::Pack(const QList<std::pair<QString, QByteArray>>& entries, const QByteArray& key)
{
    const QByteArray entrySeparator = EntrySeparator();
    const QByteArray nameSeparator = NameSeparator();

    QByteArray plain;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto& [name, data] = entries.at(i);
        const QByteArray gbkName = ToGb18030(name);
        if (gbkName.contains(entrySeparator) || gbkName.contains(nameSeparator))
            return {{}, QStringLiteral("item name holds a separator: %1").arg(name)};
        if (data.contains(entrySeparator))
            return {{}, QStringLiteral("item data holds the entry separator: %1").arg(name)};
        if (i > 0)
            plain.append(entrySeparator);
        plain.append(gbkName);
        plain.append(nameSeparator);
        plain.append(data);
    }
    const std::optional<QByteArray> enciphered = Rc4Cipher::Transform(key, plain);
    if (!enciphered)
        return {{}, QStringLiteral("the key is not usable for RC4")};
    return {*enciphered, {}};
}

} // namespace tavrin
