#include "PageCacheScope.h"

#include "DbConnection.h"

namespace tavrin {

namespace {

// A size the engine did not take only costs time, never a result: the outcome is not checked.
void SetPageCache(DbConnection& connection, int kib)
{
    // A negative size counts kibibytes rather than pages.
    (void)connection.execute(QStringLiteral("pragma cache_size=-%1").arg(kib));
}

} // namespace

PageCacheScope::PageCacheScope(DbConnection& connection, int kib) : m_connection(connection)
{
    SetPageCache(m_connection, kib);
}

PageCacheScope::~PageCacheScope()
{
    SetPageCache(m_connection, UsualKiB);
}

} // namespace tavrin
