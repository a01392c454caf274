#include "SkinFile.h"

#include "Rc4Cipher.h"
#include "Rc4Stream.h"
#include "ReadOnlyFile.h"

#include "base/ByteText.h"

#include <QByteArrayMatcher>

#include <algorithm>
#include <memory>

namespace tavrin {

QByteArray SkinFile::EntrySeparator()
{
    return ToGb18030(u"◆※");
}

QByteArray SkinFile::NameSeparator()
{
    return ToGb18030(u"●※");
}

namespace {

// One entry's name and where its data lies in the deciphered text.
struct EntryPlace
{
    QString name;
    qsizetype dataStart = 0;
    qsizetype dataLength = 0;
};

// Splits deciphered bytes into entries; fewer than two entries gives nullopt.
std::optional<QList<EntryPlace>> FindEntries(QByteArrayView plain)
{
    const QByteArray entrySeparator = SkinFile::EntrySeparator();
    const QByteArray nameSeparator = SkinFile::NameSeparator();

    // The pictures make the file megabytes long: a skipping search runs through them faster.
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

    QList<EntryPlace> entries;
    entries.reserve(pieces.size());
    for (const auto& [pieceStart, pieceLength] : std::as_const(pieces)) {
        // Everything after the first name separator is data, so picture bytes that happen
        // to contain the separator survive whole.
        const QByteArrayView piece = plain.sliced(pieceStart, pieceLength);
        const qsizetype at = nameMatcher.indexIn(piece);
        if (at < 0) {
            entries.append({FromGb18030(piece.toByteArray()), pieceStart + pieceLength, 0});
        } else {
            const qsizetype dataStart = at + nameSeparator.size();
            entries.append({FromGb18030(piece.first(at).toByteArray()), pieceStart + dataStart,
                            pieceLength - dataStart});
        }
    }
    return entries;
}

bool StartsWithExpectedText(const SkinStore& store, const QString& expectedText)
{
    return store.ItemAt(0) == ToGb18030(expectedText);
}

// Deciphering the file in steps of this many bytes, the cipher's state is noted before each
// step: a large item's state is then found from the note before it, a part of one step on.
constexpr qsizetype CipherNoteStep = 1024;

} // namespace

std::optional<SkinStore> SkinFile::Read(const QString& path, const QByteArray& key, const QString& expectedText)
{
    std::optional<Rc4Stream> cipher = Rc4Stream::FromKey(key);
    if (!cipher)
        return std::nullopt;
    auto file = std::make_shared<ReadOnlyFile>(path);
    QByteArray plain = file->ReadAll(); // deciphered in place below

    QList<Rc4Stream> notes;
    notes.reserve(plain.size() / CipherNoteStep + 1);
    for (qsizetype at = 0; at < plain.size(); at += CipherNoteStep) {
        notes.append(*cipher);
        const qsizetype length = std::min(CipherNoteStep, plain.size() - at);
        cipher->Apply(plain.constData() + at, plain.data() + at, length);
    }

    const std::optional<QList<EntryPlace>> entries = FindEntries(plain);
    if (!entries)
        return std::nullopt;
    SkinStore store;
    for (const EntryPlace& entry : *entries) {
        if (entry.dataLength <= InMemoryLimit) {
            store.Append(entry.name, plain.sliced(entry.dataStart, entry.dataLength));
            continue;
        }
        Rc4Stream there = notes.at(entry.dataStart / CipherNoteStep);
        there.Skip(entry.dataStart % CipherNoteStep);
        store.AppendInFile(entry.name, {entry.dataStart, entry.dataLength, there});
    }
    store.KeepFile(std::move(file));
    if (!StartsWithExpectedText(store, expectedText))
        return std::nullopt;
    return store;
}

std::optional<SkinStore> SkinFile::FromBytes(const QByteArray& fileBytes, const QByteArray& key,
                                             const QString& expectedText)
{
    const std::optional<QByteArray> plain = Rc4Cipher::Transform(key, fileBytes);
    if (!plain)
        return std::nullopt;
    std::optional<SkinStore> store = SplitEntries(*plain);
    if (!store || !StartsWithExpectedText(*store, expectedText))
        return std::nullopt;
    return store;
}

std::optional<SkinStore> SkinFile::SplitEntries(const QByteArray& plain)
{
    const std::optional<QList<EntryPlace>> entries = FindEntries(plain);
    if (!entries)
        return std::nullopt;
    SkinStore store;
    for (const EntryPlace& entry : *entries)
        store.Append(entry.name, plain.sliced(entry.dataStart, entry.dataLength));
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
