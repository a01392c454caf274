/*
 * Translates a face name into the family used here: the Ming family for an empty name or "宋体",
 * other names unchanged.
 */
#include "ProgramFont.h"

namespace tavrin {

QString ProgramFont::Family(const QString& face)
{
    if (face.isEmpty() || face == QString::fromUtf16(SongTi))
        return QString::fromLatin1(MingFamily);
    return face;
}

QFont ProgramFont::Make(const QString& face, int pointSize, bool bold)
{
    QFont font(Family(face));
    // A size of 0 or less keeps the default size.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void ProgramFont::InstallSubstitutions()
{
    QFont::insertSubstitution(QString::fromUtf16(SongTi), QString::fromLatin1(MingFamily));
}

} // namespace tavrin
