#pragma once

#include "NoteRecord.h"

#include "store/DbConnection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

class DbRecordset;
struct DbLink;

// Table jsbsj: its statements, built from its column list (NoteTableColumns.h), and the
// operations the notes list and editor run on the notes file. Every value is a bound
// parameter, so quotes and other SQL characters are stored as typed.
namespace NoteTable {

// The columns a search may look in.
enum class SearchField { Title, Content, Type };
// The field a search label names ("标题：", "内容：", "类型："); nothing for any other label.
std::optional<SearchField> SearchFieldOfLabel(QStringView label);

// Every field, with gxdate := today.
QString InsertStatement();
DbParams InsertParams(const NoteRecord& record, DateTime now);

// One assignment per field and gxdate := today, then the row's id.
QString UpdateStatement();
DbParams UpdateParams(const NoteRecord& record, DateTime now);

// The records of a query on jsbsj, from its current row to the last.
NoteList ReadRows(DbRecordset& rows);

// Every note, or with a field, the notes whose field contains the text (matched with LIKE,
// so % and _ in it act as wildcards), in date order. Empty when the table cannot be read.
NoteList Load(DbLink& link, std::optional<SearchField> field = std::nullopt, const QString& text = {});
std::optional<NoteRecord> ReadById(DbLink& link, int32_t id);
// Adds the note with gxdate := today; answers the new row's id, 0 when the statement failed.
int32_t Insert(DbLink& link, const NoteRecord& record, DateTime now);
// Writes the note over the row with its id; answers the rows changed, 0 when the statement
// failed or the row is gone.
int Update(DbLink& link, const NoteRecord& record, DateTime now);
// 1 when the statement ran (also when the row was already gone), 0 on failure.
int Delete(DbLink& link, int32_t id);
// The distinct types in the order the table gives them; empty when there are none.
QStringList Types(DbLink& link);

} // namespace NoteTable

} // namespace tavrin
