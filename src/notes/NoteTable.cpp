#include "NoteTable.h"

#include "NoteTableColumns.h"

namespace tavrin::NoteTable {

namespace {

constexpr TableStatements Statements{Layout.name, Columns};

} // namespace

QString InsertStatement()
{
    return Statements.insertStatement();
}

DbParams InsertParams(const NoteRecord& record, DateTime now)
{
    return Statements.insertParams(record, now);
}

QString UpdateStatement()
{
    return Statements.updateStatement();
}

DbParams UpdateParams(const NoteRecord& record, DateTime now)
{
    return Statements.updateParams(record, now);
}

NoteList ReadRows(DbRecordset& rows)
{
    NoteList records;
    const TableRowReader reader(rows, Columns);
    for (; !rows.atEnd(); rows.moveNext()) {
        reader.read(records.emplace_back(), ColumnRead::Load);
    }
    return records;
}

} // namespace tavrin::NoteTable
