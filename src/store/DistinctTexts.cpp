/*
 * Walks a query's rows once and keeps each text not yet in the list, a linear search per row that
 * preserves first-seen order.
 */
#include "DistinctTexts.h"

#include "DbLink.h"

namespace tavrin {

QStringList DistinctTexts(DbLink& link, const QString& query, QStringView column)
{
    QStringList texts;
    if (link.recordset.openQuery(query) != 1)
        return texts;
    for (; !link.recordset.atEnd(); link.recordset.moveNext()) {
        const QString text = link.recordset.readText(column);
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

} // namespace tavrin
