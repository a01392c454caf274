#pragma once

#include "SkinStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tavrin {

// The skin file: RC4 over a sequence of entries. Entries are separated by the GBK bytes of
// "◆※"; each entry is a GBK name, the GBK bytes of "●※" and the raw data.
class SkinFile
{
public:
    static constexpr const char* ProductText = "Tavrin";
    static constexpr const char* RelativePath = "Skin/tx8.qskn";

    static QByteArray EntrySeparator();
    static QByteArray NameSeparator();

    // Items up to this many bytes (texts, numbers, colours) are held deciphered when the
    // file is read; larger ones (pictures) stay in the file until they are asked for.
    static constexpr qsizetype InMemoryLimit = 4096;

    // Reads, deciphers and splits the file, which stays open for the store's large items.
    // nullopt when the file is missing or unreadable, the key is unusable, there are fewer
    // than two entries or the first entry's text is not the expected one.
    static std::optional<SkinStore> Read(const QString& path, const QByteArray& key, const QString& expectedText);
    // The same on bytes already in memory; every item is held deciphered.
    static std::optional<SkinStore> FromBytes(const QByteArray& fileBytes, const QByteArray& key,
                                              const QString& expectedText);
    // Splits deciphered bytes into entries; fewer than two entries gives nullopt.
    static std::optional<SkinStore> SplitEntries(const QByteArray& plain);

    struct PackResult
    {
        QByteArray bytes;
        QString error; // empty on success
        bool ok() const { return error.isEmpty(); }
    };
    // Joins and enciphers the entries. Refuses data that holds the entry separator (the
    // reader could not find the entry's end) and names that hold either separator.
    static PackResult Pack(const QList<std::pair<QString, QByteArray>>& entries, const QByteArray& key);
};

} // namespace tavrin
