#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin {

// A file held open for reading. Reads name their place in the file and move no shared
// position, and the open descriptor keeps reading the file it opened even when another
// file is renamed over its path.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    // The file's size now; -1 when it is not an open regular file.
    qint64 Size() const;
    // Fills length bytes at to from offset on; false when the file ends (or fails) first.
    bool ReadAt(qint64 offset, char* to, qsizetype length) const;

private:
    int m_descriptor = -1;
};

} // namespace tavrin
