/*
 * Scans for the first CR or LF and copies out what precedes it.
 */
#include "FirstLine.h"

namespace tavrin {

QString FirstLine(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n')
            return text.left(i).toString();
    }
    return text.toString();
}

} // namespace tavrin
