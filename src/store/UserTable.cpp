/*
 * Reads and updates the digest and the permission flags in the table yhsj through a recordset or
 * connection the caller supplies. Reads fold a failed query and an empty result into one empty
 * answer, and writes pass on the count the connection returns.
 */
#include "UserTable.h"

#include "DbConnection.h"
#include "DbRecordset.h"

namespace tavrin::UserTable {

namespace {

// The order must match PermissionFlags and the column list in WritePermissions, since position i
// means the same flag in all three.
constexpr std::array<const char16_t*, 6> FlagColumns{u"cktxqx", u"tjtxqx", u"xgtxqx",
                                                     u"sctxqx", u"txlqx",  u"jsbqx"};

} // namespace

QString ReadStoredDigest(DbRecordset& recordset)
{
    // This takes the row with the lowest id, whatever its yh, while the other statements pick the
    // row by yh='admin'.
    if (!recordset.openQuery(QStringLiteral("SELECT * FROM yhsj ORDER BY id LIMIT 1")) || recordset.atEnd()) {
        return {};
    }
    return recordset.readText(u"mm");
}

int WriteDigest(DbConnection& connection, const QString& digest)
{
    return connection.executeChange(QStringLiteral("UPDATE yhsj SET mm=? WHERE yh='admin'"), {digest});
}

std::optional<PermissionFlags> ReadPermissions(DbRecordset& recordset)
{
    if (!recordset.openQuery(QStringLiteral("SELECT * FROM yhsj WHERE yh='admin'")) || recordset.atEnd()) {
        return std::nullopt;
    }
    PermissionFlags flags{};
    for (size_t i = 0; i < flags.size(); ++i) {
        flags[i] = recordset.readInt(QStringView(FlagColumns[i]));
    }
    return flags;
}

int WritePermissions(DbConnection& connection, const PermissionFlags& flags)
{
    return connection.execute(QStringLiteral("UPDATE yhsj SET cktxqx=?,tjtxqx=?,xgtxqx=?,sctxqx=?,txlqx=?,jsbqx=? "
                                             "WHERE yh='admin'"),
                              {flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]});
}

int WritePermission(DbConnection& connection, size_t flag, int value)
{
    // An index past the list, such as 6, changes nothing and returns 0.
    if (flag >= FlagColumns.size())
        return 0;
    // The column name comes from the fixed list above; only the value is the caller's.
    return connection.executeChange(
        QStringLiteral("UPDATE yhsj SET %1=? WHERE yh='admin'").arg(QString::fromUtf16(FlagColumns[flag])), {value});
}

} // namespace tavrin::UserTable
