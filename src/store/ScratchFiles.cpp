/*
 * Names the temporary files made beside a data file and deletes leftovers by recognizing those
 * same names. The suffixes in the two functions must agree: one missing from the pattern would
 * leave its files behind.
 */
#include "ScratchFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

QString ScratchFileTemplate(const QString& path, ScratchPurpose purpose)
{
    switch (purpose) {
    case ScratchPurpose::Build:
        return path + QStringLiteral(".new-XXXXXX");
    case ScratchPurpose::Compact:
        return path + QStringLiteral(".compact-XXXXXX");
    case ScratchPurpose::Restore:
        break;
    }
    return path + QStringLiteral(".restore-XXXXXX");
}

int RemoveLeftoverScratchFiles(const QString& folder)
{
    // Matches "a.dat.new-Ab12Cd" and "a.dat.new-Ab12Cd-wal", but not "a.dat" or "a.dat-wal".
    static const QRegularExpression ownName(
        QStringLiteral("^.+\\.dat\\.(new|compact|restore)-[A-Za-z0-9]{6}(-journal|-wal|-shm)?$"));
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!ownName.match(name).hasMatch()) {
            continue;
        }
        const QString path = dir.absoluteFilePath(name);
        struct stat info {};
        // lstat describes a link itself, not its target, so S_ISREG rejects even a link to a plain
        // file.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::geteuid()) {
            continue;
        }
        removed += QFile::remove(path) ? 1 : 0;
    }
    return removed;
}

} // namespace tavrin
