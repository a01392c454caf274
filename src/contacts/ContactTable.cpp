#include "ContactTable.h"

#include "ContactTableColumns.h"

namespace tavrin::ContactTable {

namespace {

constexpr TableStatements Statements{Layout.name, Columns};

} // namespace

QString InsertStatement()
{
    return Statements.insertStatement();
}

DbParams InsertParams(const ContactRecord& record, DateTime now)
{
    return Statements.insertParams(record, now);
}

QString UpdateStatement()
{
    return Statements.updateStatement();
}

DbParams UpdateParams(const ContactRecord& record, DateTime now)
{
    return Statements.updateParams(record, now);
}

ContactList ReadRows(DbRecordset& rows)
{
    ContactList records;
    const TableRowReader reader(rows, Columns);
    for (; !rows.atEnd(); rows.moveNext()) {
        reader.read(records.emplace_back(), ColumnRead::Load);
    }
    return records;
}

} // namespace tavrin::ContactTable
