/*
 * Wraps a POSIX descriptor that the constructor opens and the destructor closes; after a failed
 * open it is negative, and Size and ReadAt report failure.
 */
#include "ReadOnlyFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

ReadOnlyFile::ReadOnlyFile(const QString& path)
    : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
{
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

qint64 ReadOnlyFile::Size() const
{
    struct stat info {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return static_cast<qint64>(info.st_size);
}

bool ReadOnlyFile::ReadAt(qint64 offset, char* to, qsizetype length) const
{
    if (m_descriptor < 0 || offset < 0)
        return false;
    while (length > 0) {
        const ssize_t got = ::pread(m_descriptor, to, static_cast<size_t>(length), static_cast<off_t>(offset));
        // A signal came before any byte was read, so the same piece is asked for again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        // pread may return less than asked: after 3000 of 8192 bytes, the next round asks for
        // 5192.
        to += got;
        offset += got;
        length -= got;
    }
    return true;
}

} // namespace tavrin
