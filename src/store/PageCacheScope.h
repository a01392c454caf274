#pragma once

namespace tavrin {

class DbConnection;

// Sets a connection's page cache to a size for as long as the scope lasts, then back to the
// engine's usual size. The statements that run meanwhile must end inside the scope.
class PageCacheScope
{
public:
    // Enough for a scan that reads each page once, with room for the tree's inner pages.
    static constexpr int ScanKiB = 64;
    // The engine's own size, which the program never changes otherwise.
    static constexpr int UsualKiB = 2000;

    PageCacheScope(DbConnection& connection, int kib);
    ~PageCacheScope();
    PageCacheScope(const PageCacheScope&) = delete;
    PageCacheScope& operator=(const PageCacheScope&) = delete;

private:
    DbConnection& m_connection;
};

} // namespace tavrin
