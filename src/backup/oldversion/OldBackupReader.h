#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tavrin {

// One row of an old-version backup's table: column name to value. Texts are strings, moments
// "YYYY-MM-DD HH:MM:SS" strings, numbers and yes/no values numbers; a NULL column is missing
// or holds a null value.
using OldRow = QVariantMap;
using OldRows = QList<OldRow>;

// Reads the tables of old-version backup files (Jet databases of the program's 4.x and 5.x
// versions).
class OldBackupReader
{
public:
    virtual ~OldBackupReader() = default;

    // Every row of the named table in stored order. Nothing when the file is not a database
    // the reader knows, has no such table, or cannot be read whole for any other reason.
    virtual std::optional<OldRows> ReadTable(const QString& filePath, const QString& table) = 0;
};

} // namespace tavrin
