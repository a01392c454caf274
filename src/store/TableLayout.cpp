/*
 * Builds SQLite CREATE TABLE text from a list of column layouts, with one definition per column in
 * list order. SQLite enforces neither a declared type nor a length by itself, so the definitions
 * carry CHECK constraints that do.
 */
#include "TableLayout.h"

#include <QStringList>

#include <array>

namespace tavrin {

namespace {

using T = ColumnType;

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

// The name goes into the SQL unquoted, so it must be a plain identifier.
QString columnDefinition(const ColumnLayout& column)
{
    const QString name = QString::fromLatin1(column.name);
    switch (column.type) {
    case T::AutoNumber:
        return QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT CHECK (%1 BETWEEN 1 AND 2147483647)")
            .arg(name);
    // Column affinity acts before the check: the text '12' is stored as the number 12 and passes,
    // while 'abc' stays text and fails.
    case T::Integer:
        return QStringLiteral("%1 INTEGER CHECK (%1 IS NULL OR (typeof(%1) = 'integer' "
                              "AND %1 BETWEEN -2147483648 AND 2147483647))")
            .arg(name);
    case T::Text:
        // The first arg() fills each %1 and the second fills %2, so yh with width 20 ends in
        // "length(yh) <= 20".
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

const TableLayout& UserTableLayout()
{
    // The layout's span points into UserColumns, which lives as long as the program, so the
    // returned reference stays valid.
    static const TableLayout layout{"yhsj", UserColumns};
    return layout;
}

} // namespace tavrin
