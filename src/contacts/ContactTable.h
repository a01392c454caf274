#pragma once

#include "ContactRecord.h"

#include "store/DbConnection.h"

#include <QString>

namespace tavrin {

class DbRecordset;

// The statements on table txlsj, built from its column list (ContactTableColumns.h). Every
// value is a bound parameter.
namespace ContactTable {

// Every field, with gxdate := now.
QString InsertStatement();
DbParams InsertParams(const ContactRecord& record, DateTime now);

// One assignment per field and gxdate := now, then the row's id.
QString UpdateStatement();
DbParams UpdateParams(const ContactRecord& record, DateTime now);

// The records of a query on txlsj, from its current row to the last.
ContactList ReadRows(DbRecordset& rows);

} // namespace ContactTable

} // namespace tavrin
