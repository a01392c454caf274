/*
 * Runs the SQL of the notes table and turns its rows into NoteRecord values. Insert and update
 * take both their text and their parameters from one Statements object built on the column list,
 * so placeholders and bound values follow the same columns. Load and ReadById write their own
 * queries, open them on the link's shared recordset and copy the rows out through ReadRows before
 * returning.
 */
#include "NoteTable.h"

#include "NoteTableColumns.h"

#include "store/DbLink.h"
#include "store/DistinctTexts.h"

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
    // Starts wherever the recordset stands and leaves it at the end, so a second call on the same
    // result gives an empty list.
    for (; !rows.atEnd(); rows.moveNext()) {
        reader.read(records.emplace_back(), ColumnRead::Load);
    }
    return records;
}

std::optional<SearchField> SearchFieldOfLabel(QStringView label)
{
    if (label == u"标题：")
        return SearchField::Title;
    if (label == u"内容：")
        return SearchField::Content;
    if (label == u"类型：")
        return SearchField::Type;
    return std::nullopt;
}

NoteList Load(DbLink& link, std::optional<SearchField> field, const QString& text)
{
    // The id keeps notes of the same day in the order they were added.
    const QString order = QStringLiteral(" order by jsdate, id");
    int read = 0;
    if (!field) {
        read = link.recordset.openQuery(QStringLiteral("select * from jsbsj") + order);
    } else {
        // A column name cannot be a bound parameter, so it is joined into the statement, but only
        // from these three fixed words. The search text itself is bound: "ab" is matched as %ab%.
        const QString column = *field == SearchField::Title ? QStringLiteral("bt")
            : *field == SearchField::Content                ? QStringLiteral("nr")
                                                            : QStringLiteral("lx");
        read = link.recordset.openQuery(QStringLiteral("select * from jsbsj where ") + column
                                            + QStringLiteral(" like '%' || ? || '%'") + order,
                                        {text});
    }
    // A failed query and a search without matches both give an empty list; callers cannot tell
    // them apart.
    return read == 1 ? ReadRows(link.recordset) : NoteList();
}

std::optional<NoteRecord> ReadById(DbLink& link, int32_t id)
{
    // The atEnd test guards first() below, which must not be called on an empty list.
    if (link.recordset.openQuery(QStringLiteral("select * from jsbsj where id=?"), {id}) != 1 || link.recordset.atEnd())
        return std::nullopt;
    return ReadRows(link.recordset).first();
}

int32_t Insert(DbLink& link, const NoteRecord& record, DateTime now)
{
    if (link.connection.execute(InsertStatement(), InsertParams(record, now)) != 1)
        return 0;
    // Read straight after the insert, before another insert on this connection can change it.
    return static_cast<int32_t>(link.connection.lastInsertId());
}

int Update(DbLink& link, const NoteRecord& record, DateTime now)
{
    if (link.connection.execute(UpdateStatement(), UpdateParams(record, now)) != 1)
        return 0;
    // An update that matches no row still counts as executed, so the row count is what reveals a
    // missing note.
    return link.connection.changedRows();
}

int Delete(DbLink& link, int32_t id)
{
    return link.connection.execute(QStringLiteral("delete from jsbsj where id=?"), {id});
}

QStringList Types(DbLink& link)
{
    // The alias in the query and the column name passed after it must stay the same.
    return DistinctTexts(link, QStringLiteral("select distinct(lx) as lx1 from jsbsj"), u"lx1");
}

} // namespace tavrin::NoteTable
