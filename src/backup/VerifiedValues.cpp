/*
 * Reads a small fingerprint of a data file with two queries run one after the other on the
 * caller's recordset, so that two files can be compared with ==.
 */
#include "VerifiedValues.h"

#include "BackupKind.h"

#include "store/DbRecordset.h"

namespace tavrin {

std::optional<VerifiedValues> ReadVerifiedValues(DbRecordset& rows, DataFile file)
{
    const BackupKind& kind = BackupKindOf(file);
    const QString table = QLatin1String(kind.table);
    const QString column = QLatin1String(kind.valueColumn);
    VerifiedValues values;
    // A count gives one row even for an empty table, so having no row here means failure.
    if (!rows.openQuery(QStringLiteral("select count(id) from %1").arg(table)) || rows.atEnd()) {
        return std::nullopt;
    }
    values.rowCount = rows.field(0).toInt64();
    if (!rows.openQuery(QStringLiteral("select id, %2 from %1 order by id desc limit 1").arg(table, column))) {
        return std::nullopt;
    }
    // An empty table is a valid result: the count, newestId and newestValue keep 0, 0 and an empty
    // text.
    if (!rows.atEnd()) {
        values.newestId = rows.field(0).toInt32();
        // A moment compares in its stored form, as the manager reports it.
        values.newestValue
            = file == DataFile::Reminders ? DbValue(rows.field(1).toDateTime()).toText() : rows.field(1).toText();
    }
    rows.close();
    return values;
}

} // namespace tavrin
