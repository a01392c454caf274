/*
 * Builds the ordered list of places where the skin file may lie and picks from it. Find asks
 * Candidates for the list, so the order in which paths are appended there is the order of
 * preference.
 */
#include "SkinLocation.h"

#include "SkinFile.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

QStringList SkinLocation::Candidates(const QString& programHome, const QString& programDir)
{
    const QString relative = QString::fromLatin1(SkinFile::RelativePath);
    QStringList candidates;
    // An empty folder adds nothing, because QDir reads an empty path as the current directory.
    if (!programHome.isEmpty())
        candidates << QDir(programHome).filePath(relative);
    if (!programDir.isEmpty()) {
        const QDir dir(programDir);
        candidates << dir.filePath(relative);
        // cleanPath folds the ".." as text: /usr/bin leads to /usr/share/tavrin/.
        candidates << QDir::cleanPath(dir.filePath(QStringLiteral("../share/tavrin/") + relative));
    }
#ifdef TAVRIN_BUILD_TREE_SKIN
    candidates << QStringLiteral(TAVRIN_BUILD_TREE_SKIN);
#endif
    return candidates;
}

QString SkinLocation::Find(const QString& programHome, const QString& programDir)
{
    const QStringList candidates = Candidates(programHome, programDir);
    for (const QString& path : candidates) {
        if (QFileInfo::exists(path))
            return path;
    }
    // value(0) gives an empty string when there are no candidates at all.
    return candidates.value(0);
}

} // namespace tavrin
