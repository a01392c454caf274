#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace tavrin {

// The named items of a skin file in file order: pictures (PNG bytes), colours, counts and
// texts (GBK bytes). Looking a name up gives the data of its first entry.
class SkinStore
{
public:
    void Clear();
    void Append(const QString& name, const QByteArray& data);

    // The data of the first entry with exactly this name, or empty bytes.
    QByteArray Item(const QString& name) const;
    bool Contains(const QString& name) const { return m_firstIndex.contains(name); }
    // The item read as a GBK text.
    QString ItemText(const QString& name) const;
    // The item's leading whole number (colours and counts); 0 when missing.
    int ItemNumber(const QString& name) const;

    qsizetype Size() const { return m_names.size(); }
    const QList<QString>& Names() const { return m_names; }
    const QList<QByteArray>& Data() const { return m_data; }

private:
    QList<QString> m_names;
    QList<QByteArray> m_data;
    QHash<QString, qsizetype> m_firstIndex;
};

} // namespace tavrin
