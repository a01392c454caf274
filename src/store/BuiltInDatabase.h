#pragma once

#include <QString>

namespace tavrin {

struct TableLayout;

// The digest of the factory login password "580417", as fresh files carry it.
inline constexpr const char* InitialPasswordDigest = "be073816600e42224436bc2a4e781c79";

// Writes a fresh database to path: its own table mainTable and yhsj with the one
// row admin (the factory digest, every permission flag 0), encrypted with key (plain when
// the key is empty). The file appears whole or not at all, and an existing file is never
// replaced. The folder is not created. Returns 1 or 0.
[[nodiscard]] int CreateDataFile(const QString& path, const QString& key, const TableLayout& mainTable);

} // namespace tavrin
