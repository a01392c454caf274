/*
 * Turns an enciphered skin file into a SkinStore and packs entries back into that form. Read and
 * FromBytes both decipher, let SkinEntryScanner cut the plain bytes into entries, and give a store
 * once the first entry's data matches the expected text. Read goes block by block and leaves data
 * above InMemoryLimit in the file, noting the cipher state needed to decipher it later; FromBytes
 * holds everything.
 */
#include "SkinFile.h"

#include "Rc4Cipher.h"
#include "Rc4Stream.h"
#include "ReadOnlyFile.h"
#include "SkinEntryScanner.h"

#include "base/ByteText.h"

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

bool StartsWithExpectedText(const SkinStore& store, const QString& expectedText)
{
    // RC4 reports no error for a wrong key, it just yields other bytes, so this comparison is what
    // shows that the deciphering worked.
    return store.ItemAt(0) == ToGb18030(expectedText);
}

// The file is read and deciphered a block at a time, and the cipher's state is noted before
// each block: a large item's state is then found from the note before it, a part of a block on.
constexpr qsizetype BlockSize = 8192;

} // namespace

std::optional<SkinStore> SkinFile::Read(const QString& path, const QByteArray& key, const QString& expectedText)
{
    std::optional<Rc4Stream> cipher = Rc4Stream::FromKey(key);
    if (!cipher)
        return std::nullopt;
    auto file = std::make_shared<ReadOnlyFile>(path);
    const qint64 size = file->Size();
    if (size < 0)
        return std::nullopt;

    // One small block, used again and again, rather than a buffer of the whole file.
    QList<Rc4Stream> notes;
    notes.reserve(size / BlockSize + 1);
    QByteArray block(BlockSize, Qt::Uninitialized);
    SkinEntryScanner scanner(InMemoryLimit);
    for (qint64 at = 0; at < size; at += BlockSize) {
        // The copy must be taken before Apply moves the cipher on, so that note i is the state at
        // file offset i * BlockSize.
        notes.append(*cipher);
        const qsizetype length = static_cast<qsizetype>(std::min<qint64>(BlockSize, size - at));
        if (!file->ReadAt(at, block.data(), length))
            return std::nullopt;
        cipher->Apply(block.constData(), block.data(), length);
        scanner.Feed(QByteArrayView(block.constData(), length));
    }
    scanner.Finish();

    const QList<SkinEntryScanner::Entry>& entries = scanner.Entries();
    // Finish closes a last entry even for an empty file, so one entry means that no entry
    // separator was found.
    if (entries.size() < 2)
        return std::nullopt;
    SkinStore store;
    for (const SkinEntryScanner::Entry& entry : entries) {
        if (entry.held) {
            store.Append(entry.name, entry.data);
            continue;
        }
        // For data starting at 20000, note 2 is the state at 16384, and skipping 3616 more bytes
        // brings the copy to the data's first byte.
        Rc4Stream there = notes.at(static_cast<qsizetype>(entry.dataStart / BlockSize));
        there.Skip(static_cast<qsizetype>(entry.dataStart % BlockSize));
        store.AppendInFile(entry.name, {entry.dataStart, static_cast<qsizetype>(entry.dataLength), there});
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
    // With the whole length as the limit, no entry's data can exceed it, so each entry is held and
    // its data can be appended directly.
    SkinEntryScanner scanner(plain.size());
    scanner.Feed(plain);
    scanner.Finish();
    if (scanner.Entries().size() < 2)
        return std::nullopt;
    SkinStore store;
    for (const SkinEntryScanner::Entry& entry : scanner.Entries())
        store.Append(entry.name, entry.data);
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
        // The name separator is allowed in data, because the scanner ends the name at the first
        // one it meets.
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
