#pragma once

#include "store/DataFile.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tavrin {

class DbRecordset;

// What proves a backup copy whole: the row count of the kind's table, the newest id and
// that row's value of the kind's value column (ksdate, xm, bt) as text.
struct VerifiedValues
{
    int64_t rowCount = 0;
    int32_t newestId = 0;
    QString newestValue;

    bool operator==(const VerifiedValues&) const = default;
};

// Reads the values on a recordset attached to a file of that kind; nothing when a query fails.
std::optional<VerifiedValues> ReadVerifiedValues(DbRecordset& rows, DataFile file);

} // namespace tavrin
