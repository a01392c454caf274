/*
 * Builds the SQL texts and write parameters for one table; running them is left to the caller.
 * Inserts, full updates, loads and searches take their columns from the shared column list, so a
 * change there reaches them together. The small single-row updates are fixed texts whose values
 * bind by position. Nothing here changes after start-up, and no call depends on an earlier one.
 */
#include "ReminderTable.h"

#include "ReminderTableColumns.h"

namespace tavrin::ReminderTable {

namespace {

constexpr TableStatements Statements{Layout.name, Columns};

QString DayListColumns()
{
    // These names are matched as exact text: a column renamed in Columns but not here would come
    // back into the day list.
    static const QStringList left = {QStringLiteral("txnr"), QStringLiteral("txyy"), QStringLiteral("txcx"),
                                     QStringLiteral("txwy")};
    QStringList columns;
    for (const auto& column : Columns) {
        const QString name = QLatin1String(column.name);
        // The source test leaves out the stamp columns, whose values come from the moment of a
        // write and not from a record field.
        if ((column.reads & ColumnRead::Load) && column.source == ColumnSource::Field && !left.contains(name)) {
            columns.append(name);
        }
    }
    return columns.join(u',');
}

} // namespace

QString InsertStatement()
{
    return Statements.insertStatement();
}

DbParams InsertParams(const ReminderRecord& record, DateTime now)
{
    return Statements.insertParams(record, now);
}

QString UpdateStatement()
{
    return Statements.updateStatement();
}

DbParams UpdateParams(const ReminderRecord& record, DateTime now)
{
    return Statements.updateParams(record, now);
}

QString SnoozeStatement()
{
    // Bind in this order: flag, moment, id.
    return QStringLiteral("update txsj set xctx=?,txdate=? where id=?");
}

QString RepeatCounterStatement()
{
    return QStringLiteral("update txsj set cfjs=? where id=?");
}

QString PauseStatement()
{
    return QStringLiteral("update txsj set txzt=1 where id=?");
}

QString ResumeStatement()
{
    return QStringLiteral("update txsj set txzt=0 where id=?");
}

QString DeleteStatement()
{
    return QStringLiteral("delete from txsj where id=?");
}

QString LoadStatement()
{
    return QStringLiteral("select %1 from txsj order by id").arg(Statements.selectList(ColumnRead::Load));
}

QString LoadRangeStatement()
{
    // The lower bound is exclusive and the upper inclusive, so neighbouring ranges such as (0,
    // 500] and (500, 1000] meet without a gap or a row read twice.
    return QStringLiteral("select %1 from txsj where id > ? and id <= ? order by id")
        .arg(Statements.selectList(ColumnRead::Load));
}

QString DayListStatement()
{
    return QStringLiteral("select %1 from txsj order by id").arg(DayListColumns());
}

QString DayListRangeStatement()
{
    return QStringLiteral("select %1 from txsj where id > ? and id <= ? order by id").arg(DayListColumns());
}

QString CountStatement()
{
    return QStringLiteral("select count(*) from txsj");
}

QString IdSpanStatement()
{
    // Each bound in a query of its own: the engine finds a lone min() or max() at an end of
    // the table, but reads every row for the two together.
    return QStringLiteral("select (select min(id) from txsj), (select max(id) from txsj)");
}

QString SelectAllStatement()
{
    return QStringLiteral("select * from txsj");
}

QString SearchStatement()
{
    return QStringLiteral("select %1 from txsj").arg(Statements.selectList(ColumnRead::Search));
}

QString SelectByIdStatement()
{
    return QStringLiteral("select * from txsj where id=?");
}

QString SelectNewestStatement()
{
    // id is the AutoNumber column, so the highest id is taken as the newest row.
    return QStringLiteral("select * from txsj order by id desc limit 1");
}

QString SelectTypesStatement()
{
    // The alias matters to a reader by name: the result column is lx, not txlx.
    return QStringLiteral("select distinct(txlx) as lx from txsj");
}

bool IsOrderColumn(QStringView name)
{
    // A column name cannot be bound as a parameter, so an order has to be written into the SQL
    // text; this exact, case-sensitive match limits it to listed names.
    for (const TableColumn<ReminderRecord>& column : Columns) {
        if (name == QLatin1String(column.name)) {
            return true;
        }
    }
    return false;
}

} // namespace tavrin::ReminderTable
