#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tavrin {

class DbConnection;
class DbRecordset;

// The six permission columns of admin in table order: cktxqx, tjtxqx, xgtxqx, sctxqx,
// txlqx, jsbqx. 1 means the password is asked for.
using PermissionFlags = std::array<int, 6>;

// The statements on yhsj, the same in every data file.
namespace UserTable {

// mm of the first row; empty when the table cannot be read.
QString ReadStoredDigest(DbRecordset& recordset);
// mm := digest in the row of admin; 0 also when the file has no such row.
[[nodiscard]] int WriteDigest(DbConnection& connection, const QString& digest);
// The flags of admin; nothing when the row cannot be read.
std::optional<PermissionFlags> ReadPermissions(DbRecordset& recordset);
[[nodiscard]] int WritePermissions(DbConnection& connection, const PermissionFlags& flags);
// One flag (0 = cktxqx … 5 = jsbqx) in the row of admin; 0 also when the file has no such row.
[[nodiscard]] int WritePermission(DbConnection& connection, size_t flag, int value);

} // namespace UserTable

} // namespace tavrin
