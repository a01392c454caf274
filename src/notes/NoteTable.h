#pragma once

#include "NoteRecord.h"

#include "store/DbConnection.h"

#include <QString>

namespace tavrin {

class DbRecordset;

// The statements on table jsbsj, built from its column list (NoteTableColumns.h). Every
// value is a bound parameter.
namespace NoteTable {

// Every field, with gxdate := today.
QString InsertStatement();
DbParams InsertParams(const NoteRecord& record, DateTime now);

// One assignment per field and gxdate := today, then the row's id.
QString UpdateStatement();
DbParams UpdateParams(const NoteRecord& record, DateTime now);

// The records of a query on jsbsj, from its current row to the last.
NoteList ReadRows(DbRecordset& rows);

} // namespace NoteTable

} // namespace tavrin
