/*
 * Copies file contents and forces them, or a folder's entries, to the disk, reporting failure by
 * false.
 */
#include "FileCopy.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace tavrin {

bool CopyFileInto(const QString& from, QFile& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    // One MiB at a time bounds the memory used: a file of 2.5 MiB takes three rounds.
    constexpr qint64 ChunkBytes = 1 << 20;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkBytes);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            return false;
        }
        if (to.write(chunk) != chunk.size()) {
            return false;
        }
    }
    // flush() must come first, since fsync() cannot see bytes still in Qt's buffer.
    return to.flush() && ::fsync(to.handle()) == 0;
}

bool SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace tavrin
