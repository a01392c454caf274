#pragma once

#include "Rc4Stream.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

namespace tavrin {

class ReadOnlyFile;

// The named items of a skin file in file order: pictures (PNG bytes), colours, counts and
// texts (GBK bytes). Looking a name up gives the data of its first entry.
//
// Small items are held deciphered. Large ones (the pictures, most of the file, which a
// program sitting in the tray never draws) may stay in the open skin file: the store keeps
// where their bytes lie and the cipher's state at their first byte, and deciphers them when
// asked.
class SkinStore
{
public:
    // Where an item's enciphered bytes lie in the file, and the cipher as it stands there.
    struct FilePlace
    {
        qint64 offset = 0;
        qsizetype length = 0;
        Rc4Stream cipher;
    };

    void Clear();
    void Append(const QString& name, const QByteArray& data);
    // An item left in the file given to KeepFile.
    void AppendInFile(const QString& name, const FilePlace& place);
    void KeepFile(std::shared_ptr<const ReadOnlyFile> file);

    // The data of the first entry with exactly this name, or empty bytes.
    QByteArray Item(const QString& name) const;
    // The data of the entry at this place in file order.
    QByteArray ItemAt(qsizetype index) const;
    bool Contains(const QString& name) const { return m_firstIndex.contains(name); }
    // The item read as a GBK text.
    QString ItemText(const QString& name) const;
    // The item's leading whole number (colours and counts); 0 when missing.
    int ItemNumber(const QString& name) const;

    qsizetype Size() const { return m_names.size(); }
    const QList<QString>& Names() const { return m_names; }
    // Every entry's data in file order, the large ones read from the file on each call.
    QList<QByteArray> Data() const;

private:
    QByteArray ReadFromFile(const FilePlace& place) const;

    QList<QString> m_names;
    QList<QByteArray> m_data; // empty for items left in the file
    QHash<qsizetype, FilePlace> m_inFile;
    QHash<QString, qsizetype> m_firstIndex;
    std::shared_ptr<const ReadOnlyFile> m_file;
};

} // namespace tavrin
