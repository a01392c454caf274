#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavrin {

struct DbLink;

// The texts of one column of a query, each once, in the order the rows give them; empty when
// the query cannot be read.
QStringList DistinctTexts(DbLink& link, const QString& query, QStringView column);

} // namespace tavrin
