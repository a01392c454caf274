#pragma once

#include "ContactRecord.h"

#include "store/DbConnection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

class DbRecordset;
struct DbLink;

// Table txlsj: its statements, built from its column list (ContactTableColumns.h), and the
// operations the contacts list and editor run on the contacts file. Every value is a bound
// parameter, so quotes and other SQL characters are stored as typed.
namespace ContactTable {

// Every field, with gxdate := now.
QString InsertStatement();
DbParams InsertParams(const ContactRecord& record, DateTime now);

// One assignment per field and gxdate := now, then the row's id.
QString UpdateStatement();
DbParams UpdateParams(const ContactRecord& record, DateTime now);

// The records of a query on txlsj, from its current row to the last.
ContactList ReadRows(DbRecordset& rows);

// Every contact, or those whose name contains the text (matched with LIKE, so % and _ in it
// act as wildcards), in name order (ContactNameOrder.h). Empty when the table cannot be read.
ContactList Load(DbLink& link, const QString& nameContains = {});
std::optional<ContactRecord> ReadById(DbLink& link, int32_t id);
// Whether some contact already has exactly this name.
bool HasName(DbLink& link, const QString& name);
// Adds the contact with gxdate := now and xmdm := NameCode(name); answers the new row's id,
// 0 when the statement failed.
int32_t Insert(DbLink& link, const ContactRecord& record, DateTime now);
// Writes the contact over the row with its id, as Insert does; answers the rows changed,
// 0 when the statement failed or the row is gone.
int Update(DbLink& link, const ContactRecord& record, DateTime now);
// 1 when the statement ran (also when the row was already gone), 0 on failure.
int Delete(DbLink& link, int32_t id);
// The distinct groups in the order the table gives them; empty when there are none.
QStringList Groups(DbLink& link);

} // namespace ContactTable

} // namespace tavrin
