#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::skinpack {

// One line of the manifest: a kind, an item name and key=value attributes. Attribute
// values starting with "$" name a palette colour.
struct ManifestItem
{
    QString kind;
    QString name;
    QStringList words; // bare words after the name
    QHash<QString, QString> attributes;
    int line = 0;

    QString value(const QString& key, const QString& fallback = {}) const;
};

// The skin's source list: "palette NAME #RRGGBB" lines, then items in file order.
class SkinManifest
{
public:
    static std::optional<SkinManifest> Load(const QString& path, QString& error);
    static std::optional<SkinManifest> Parse(const QString& text, QString& error);

    const QList<ManifestItem>& Items() const { return m_items; }
    // A palette reference ("$name") or a literal "#RRGGBB" / "#AARRGGBB"; nullopt when unknown.
    std::optional<QString> ResolveColour(const QString& text) const;

private:
    QList<ManifestItem> m_items;
    QHash<QString, QString> m_palette;
};

} // namespace tavrin::skinpack
