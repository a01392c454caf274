/*
 * Keeps the skin items in parallel lists, where one index stands for the same entry in names and
 * data. Lookups by name go through m_firstIndex to ItemAt, which either returns the held bytes or
 * has ReadFromFile fetch and decipher them from the kept file.
 */
#include "SkinStore.h"

#include "ReadOnlyFile.h"

#include "base/ByteText.h"
#include "base/TextNumber.h"

#include <limits>

namespace tavrin {

void SkinStore::Clear()
{
    m_names.clear();
    m_data.clear();
    m_inFile.clear();
    m_firstIndex.clear();
    m_file.reset();
}

void SkinStore::Append(const QString& name, const QByteArray& data)
{
    // A repeated name still gets its own entry, but lookups stay with the first one.
    if (!m_firstIndex.contains(name))
        m_firstIndex.insert(name, m_names.size());
    m_names.append(name);
    m_data.append(data);
}

void SkinStore::AppendInFile(const QString& name, const FilePlace& place)
{
    // The place must be recorded before Append, since m_names.size() is the new entry's index only
    // until the list grows.
    m_inFile.insert(m_names.size(), place);
    Append(name, QByteArray());
}

void SkinStore::KeepFile(std::shared_ptr<const ReadOnlyFile> file)
{
    m_file = std::move(file);
}

QByteArray SkinStore::Item(const QString& name) const
{
    const auto it = m_firstIndex.constFind(name);
    return it == m_firstIndex.constEnd() ? QByteArray() : ItemAt(*it);
}

QByteArray SkinStore::ItemAt(qsizetype index) const
{
    if (index < 0 || index >= m_data.size())
        return {};
    const auto place = m_inFile.constFind(index);
    return place == m_inFile.constEnd() ? m_data.at(index) : ReadFromFile(*place);
}

QList<QByteArray> SkinStore::Data() const
{
    QList<QByteArray> data;
    data.reserve(m_data.size());
    for (qsizetype i = 0; i < m_data.size(); ++i)
        data.append(ItemAt(i));
    return data;
}

QByteArray SkinStore::ReadFromFile(const FilePlace& place) const
{
    // A file cut short since start-up gives empty bytes, never a part deciphered as if it
    // were whole: every window already draws without a missing picture.
    QByteArray bytes(place.length, Qt::Uninitialized);
    if (!m_file || !m_file->ReadAt(place.offset, bytes.data(), bytes.size()))
        return {};
    // The cipher is copied because applying it moves its state on; a later read must start from
    // the stored state again.
    Rc4Stream cipher = place.cipher;
    cipher.Apply(bytes.constData(), bytes.data(), bytes.size());
    return bytes;
}

QString SkinStore::ItemText(const QString& name) const
{
    return FromGb18030(Item(name));
}

int SkinStore::ItemNumber(const QString& name) const
{
    const int64_t value = WholeNumberFromText(ItemText(name));
    // A number outside the int range counts as 0 instead of being cut to its low bits.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

} // namespace tavrin
