/*
 * Reads and writes the contacts table over a DbLink: queries go through link.recordset, changes
 * through link.connection. The insert and update statements and their parameters come from one
 * Statements object built on the column list, which keeps the two in the same order. Insert and
 * Update first pass the record through WithNameCode, and Load and ReadById turn rows into records
 * with ReadRows.
 */
#include "ContactTable.h"

#include "ContactNameOrder.h"
#include "ContactTableColumns.h"
#include "NameCode.h"

#include "store/DbLink.h"
#include "store/DistinctTexts.h"

namespace tavrin::ContactTable {

namespace {

constexpr TableStatements Statements{Layout.name, Columns};

// Works on a copy, so the record a caller passes to Insert or Update keeps its old xmdm; only the
// stored row gets the new code.
ContactRecord WithNameCode(const ContactRecord& record)
{
    ContactRecord coded = record;
    coded.xmdm = NameCode(record.xm);
    return coded;
}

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
        // Each row is read into a fresh record, so a field that is not loaded keeps its default.
        reader.read(records.emplace_back(), ColumnRead::Load);
    }
    return records;
}

ContactList Load(DbLink& link, const QString& nameContains)
{
    // The id keeps contacts of the same name in the order they were added.
    const bool all = nameContains.isEmpty();
    const int read = all
        ? link.recordset.openQuery(QStringLiteral("select * from txlsj order by xm, id"))
        : link.recordset.openQuery(QStringLiteral("select * from txlsj where xm like '%' || ? || '%' order by xm, id"),
                                   {nameContains});
    if (read != 1)
        return {};
    ContactList contacts = ReadRows(link.recordset);
    SortByName(contacts);
    return contacts;
}

std::optional<ContactRecord> ReadById(DbLink& link, int32_t id)
{
    if (link.recordset.openQuery(QStringLiteral("select * from txlsj where id=?"), {id}) != 1 || link.recordset.atEnd())
        return std::nullopt;
    ContactList rows = ReadRows(link.recordset);
    // The atEnd test above guarantees a row, which first() needs: it must not be called on an
    // empty list.
    return rows.first();
}

bool HasName(DbLink& link, const QString& name)
{
    return link.recordset.openQuery(QStringLiteral("select id from txlsj where xm=? limit 1"), {name}) == 1
        && !link.recordset.atEnd();
}

int32_t Insert(DbLink& link, const ContactRecord& record, DateTime now)
{
    if (link.connection.execute(InsertStatement(), InsertParams(WithNameCode(record), now)) != 1)
        return 0;
    // Has to follow the insert directly, since a further insert on this connection would change
    // the answer.
    return static_cast<int32_t>(link.connection.lastInsertId());
}

int Update(DbLink& link, const ContactRecord& record, DateTime now)
{
    if (link.connection.execute(UpdateStatement(), UpdateParams(WithNameCode(record), now)) != 1)
        return 0;
    // A statement that matches no row still runs, so only the row count tells whether the id was
    // found.
    return link.connection.changedRows();
}

int Delete(DbLink& link, int32_t id)
{
    return link.connection.execute(QStringLiteral("delete from txlsj where id=?"), {id});
}

QStringList Groups(DbLink& link)
{
    // The alias lx is also the column name handed to DistinctTexts, so the two must change
    // together.
    return DistinctTexts(link, QStringLiteral("select distinct(fz) as lx from txlsj"), u"lx");
}

} // namespace tavrin::ContactTable
