/*
 * Returns a view into the caller's text, whole if unbroken, without copying it.
 */
#include "FirstLine.h"

namespace tavrin {

QStringView FirstLine(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return text.first(i);
    }
    return text;
}

} // namespace tavrin
