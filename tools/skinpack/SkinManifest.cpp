/*
 * Reads a line-based skin manifest into a list of items and a palette. Load only opens the file
 * and hands its text to Parse, which stops at the first malformed line and reports its 1-based
 * number through error. Palette lines fill a lookup table, while other kinds become items in file
 * order with their kind unchecked. ResolveColour looks names up afterwards, so a palette line may
 * stand below the items that use it.
 */
#include "SkinManifest.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>

namespace tavrin::skinpack {

QString ManifestItem::value(const QString& key, const QString& fallback) const
{
    return attributes.value(key, fallback);
}

std::optional<SkinManifest> SkinManifest::Load(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    return Parse(QString::fromUtf8(file.readAll()), error);
}

std::optional<SkinManifest> SkinManifest::Parse(const QString& text, QString& error)
{
    SkinManifest manifest;
    const QStringList lines = text.split(u'\n');
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(spaces, Qt::SkipEmptyParts);
        if (words.size() < 2) {
            error = QStringLiteral("line %1: expected a kind and a name").arg(i + 1);
            return std::nullopt;
        }
        if (words.at(0) == QStringLiteral("palette")) {
            if (words.size() != 3 || !QColor::isValidColorName(words.at(2))) {
                error = QStringLiteral("line %1: palette NAME #RRGGBB").arg(i + 1);
                return std::nullopt;
            }
            manifest.m_palette.insert(words.at(1), words.at(2));
            continue;
        }
        ManifestItem item;
        item.kind = words.at(0);
        item.name = words.at(1);
        item.line = i + 1;
        // Splits at the first "=", so "a=b=c" stores "b=c" under "a", and a repeated key keeps its
        // last value. "=x" has no key and stays a bare word.
        for (qsizetype w = 2; w < words.size(); ++w) {
            const QString& word = words.at(w);
            const qsizetype eq = word.indexOf(u'=');
            if (eq > 0)
                item.attributes.insert(word.left(eq), word.mid(eq + 1));
            else
                item.words.append(word);
        }
        manifest.m_items.append(item);
    }
    return manifest;
}

std::optional<QString> SkinManifest::ResolveColour(const QString& text) const
{
    // A "$" name missing from the palette yields an empty string, which the next check turns into
    // nullopt.
    const QString literal = text.startsWith(u'$') ? m_palette.value(text.mid(1)) : text;
    if (literal.isEmpty() || !QColor::isValidColorName(literal))
        return std::nullopt;
    return literal;
}

} // namespace tavrin::skinpack
