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

QByteArray ReadOnlyFile::ReadAll() const
{
    struct stat info {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    if (!ReadAt(0, bytes.data(), bytes.size()))
        return {};
    return bytes;
}

bool ReadOnlyFile::ReadAt(qint64 offset, char* to, qsizetype length) const
{
    if (m_descriptor < 0 || offset < 0)
        return false;
    while (length > 0) {
        const ssize_t got = ::pread(m_descriptor, to, static_cast<size_t>(length), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        offset += got;
        length -= got;
    }
    return true;
}

} // namespace tavrin
