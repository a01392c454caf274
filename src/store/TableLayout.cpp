#include "TableLayout.h"

#include <QStringList>

#include <array>

namespace tavrin {

namespace {

using T = ColumnType;

constexpr std::array<ColumnLayout, 39> ReminderColumns{{
    {"id", T::AutoNumber},
    {"ksdate", T::DateTime},
    {"jsdate", T::DateTime},
    {"kstime", T::DateTime},
    {"jstime", T::DateTime},
    {"txdate", T::DateTime},
    {"txfs", T::Integer},
    {"txrw", T::Integer},
    {"txbt", T::Text, 255},
    {"txnr", T::Memo},
    {"txyy", T::Text, 255},
    {"txcx", T::Text, 255},
    {"txwy", T::Text, 255},
    {"cfsj", T::Integer},
    {"cfdw", T::Integer},
    {"tqsj", T::Integer},
    {"tqdw", T::Integer},
    {"txlx", T::Text, 50},
    {"txjd", T::Integer},
    {"txweek", T::Text, 50},
    {"notxweek", T::Text, 50},
    {"txmonth", T::Text, 50},
    {"txdays", T::Text, 50},
    {"djsj", T::Integer},
    {"nlyear", T::Integer},
    {"nlry", T::Integer},
    {"cfcs", T::Integer},
    {"cfjs", T::Integer},
    {"cfcsdw", T::Integer},
    {"bytx", T::Integer},
    {"txzt", T::Integer},
    {"xctx", T::Integer},
    {"gbcksj", T::Integer},
    {"gjys", T::Integer},
    {"qzzx", T::Integer},
    {"txdz", T::Integer},
    {"yytx", T::Integer},
    {"gxdate", T::DateTime},
    {"tjdate", T::DateTime},
}};

constexpr std::array<ColumnLayout, 11> UserColumns{{
    {"id", T::AutoNumber},
    {"yh", T::Text, 20},
    {"mm", T::Text, 32},
    {"wt", T::Text, 60},
    {"da", T::Text, 32},
    {"cktxqx", T::Integer},
    {"tjtxqx", T::Integer},
    {"xgtxqx", T::Integer},
    {"sctxqx", T::Integer},
    {"txlqx", T::Integer},
    {"jsbqx", T::Integer},
}};

constexpr std::array<ColumnLayout, 35> ContactColumns{{
    {"id", T::AutoNumber},
    {"xm", T::Text, 20},
    {"fz", T::Text, 20},
    {"xb", T::Text, 2},
    {"nl", T::Text, 3},
    {"sr", T::DateTime},
    {"dh", T::Text, 30},
    {"sj", T::Text, 30},
    {"cz", T::Text, 30},
    {"QQ", T::Text, 30},
    {"MSN", T::Text, 30},
    {"yx", T::Text, 60},
    {"dz", T::Text, 60},
    {"yb", T::Text, 30},
    {"gsmc", T::Text, 60},
    {"bm", T::Text, 50},
    {"zw", T::Text, 50},
    {"gsdh", T::Text, 30},
    {"gscz", T::Text, 30},
    {"gsdz", T::Text, 60},
    {"gsyb", T::Text, 30},
    {"xmdm", T::Text, 20},
    {"zjlx", T::Text, 20},
    {"zjhm", T::Text, 50},
    {"khyh", T::Text, 60},
    {"yhzh", T::Text, 50},
    {"khm", T::Text, 60},
    {"xp", T::Text, 255},
    {"gxdate", T::DateTime},
    {"srtx", T::Integer},
    {"gswz", T::Text, 255},
    {"grwz", T::Text, 255},
    {"bz", T::Memo},
    {"gslx", T::Text, 20},
    {"gsyx", T::Text, 50},
}};

constexpr std::array<ColumnLayout, 6> NoteColumns{{
    {"id", T::AutoNumber},
    {"bt", T::Text, 255},
    {"nr", T::Memo},
    {"gxdate", T::DateTime},
    {"lx", T::Text, 50},
    {"jsdate", T::DateTime},
}};

QString columnDefinition(const ColumnLayout& column)
{
    const QString name = QString::fromLatin1(column.name);
    switch (column.type) {
    case T::AutoNumber:
        return QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT CHECK (%1 BETWEEN 1 AND 2147483647)")
            .arg(name);
    case T::Integer:
        return QStringLiteral("%1 INTEGER CHECK (%1 IS NULL OR (typeof(%1) = 'integer' "
                              "AND %1 BETWEEN -2147483648 AND 2147483647))")
            .arg(name);
    case T::Text:
        return QStringLiteral("%1 TEXT CHECK (%1 IS NULL OR (typeof(%1) = 'text' AND length(%1) <= %2))")
            .arg(name)
            .arg(column.width);
    case T::Memo:
        return QStringLiteral("%1 TEXT CHECK (%1 IS NULL OR typeof(%1) = 'text')").arg(name);
    case T::DateTime:
        // Moments are kept as text in this one form so that they sort and compare as moments.
        return QStringLiteral(
                   "%1 TEXT CHECK (%1 IS NULL OR %1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]' "
                   "OR %1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]')")
            .arg(name);
    }
    return name;
}

} // namespace

QString TableLayout::createStatement() const
{
    QStringList definitions;
    for (const ColumnLayout& column : columns) {
        definitions.append(columnDefinition(column));
    }
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)")
        .arg(QString::fromLatin1(name), definitions.join(QStringLiteral(",\n    ")));
}

const TableLayout& ReminderTableLayout()
{
    static const TableLayout layout{"txsj", ReminderColumns};
    return layout;
}

const TableLayout& UserTableLayout()
{
    static const TableLayout layout{"yhsj", UserColumns};
    return layout;
}

const TableLayout& ContactTableLayout()
{
    static const TableLayout layout{"txlsj", ContactColumns};
    return layout;
}

const TableLayout& NoteTableLayout()
{
    static const TableLayout layout{"jsbsj", NoteColumns};
    return layout;
}

} // namespace tavrin
