#include "SkinStore.h"

#include "base/ByteText.h"
#include "base/TextNumber.h"

#include <limits>

namespace tavrin {

void SkinStore::Clear()
{
    m_names.clear();
    m_data.clear();
    m_firstIndex.clear();
}

void SkinStore::Append(const QString& name, const QByteArray& data)
{
    if (!m_firstIndex.contains(name))
        m_firstIndex.insert(name, m_names.size());
    m_names.append(name);
    m_data.append(data);
}

QByteArray SkinStore::Item(const QString& name) const
{
    const auto it = m_firstIndex.constFind(name);
    return it == m_firstIndex.constEnd() ? QByteArray() : m_data.at(*it);
}

QString SkinStore::ItemText(const QString& name) const
{
    return FromGb18030(Item(name));
}

int SkinStore::ItemNumber(const QString& name) const
{
    const int64_t value = WholeNumberFromText(ItemText(name));
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

} // namespace tavrin
