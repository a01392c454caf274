/*
 * Serves one live data file over a link held by reference, so the link must outlive this object.
 * The reads all go through the link's one recordset and need it attached, which reopen() does.
 */
#include "SideLiveFile.h"

#include "store/DbLink.h"

namespace tavrin {

SideLiveFile::SideLiveFile(DataFile file, DbLink& link, QString path, QString key)
    : m_file(file)
    , m_link(link)
    , m_path(std::move(path))
    , m_key(std::move(key))
{
}

bool SideLiveFile::isOpen() const
{
    return m_link.connection.isOpen();
}

std::optional<VerifiedValues> SideLiveFile::verifiedValues()
{
    return ReadVerifiedValues(m_link.recordset, m_file);
}

QString SideLiveFile::storedDigest()
{
    return UserTable::ReadStoredDigest(m_link.recordset);
}

std::optional<PermissionFlags> SideLiveFile::permissions()
{
    return UserTable::ReadPermissions(m_link.recordset);
}

void SideLiveFile::close()
{
    m_link.close();
}

bool SideLiveFile::reopen()
{
    // Closing first lets reopen() work on a link that is still open as well.
    m_link.close();
    // The recordset is attached only once the connection is open; if either step fails the result
    // is false.
    return m_link.connection.open(m_path, m_key) && m_link.recordset.attach(m_link.connection);
}

} // namespace tavrin
