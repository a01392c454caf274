/*
 * Splits a moment once into its calendar and clock numbers, then joins them in the layout the
 * style number selects. A style without a case gives an empty string.
 */
#include "FormatDateTime.h"

namespace tavrin {

namespace {

QString two(int n)
{
    // Every part but the year is below 100: written directly, without a format to parse.
    if (n >= 0 && n < 100) {
        // For 7, the quotient 0 and the remainder 7 give "07".
        const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
        return QString(digits, 2);
    }
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString FormatDateTime(DateTime value, int style)
{
    int y, mo, d;
    // One conversion serves all three date parts; year(), month() and day() would each repeat it.
    CivilFromDayNumber(value.dayNumber(), y, mo, d);
    // Not padded, so the styles without separators have a fixed length only for four-digit years.
    const QString year = QString::number(y);
    const int h = value.hour();
    const int mi = value.minute();
    const int s = value.second();
    switch (style) {
    case 0:
        return year + u'-' + two(mo) + u'-' + two(d) + u' ' + two(h) + u':' + two(mi) + u':' + two(s);
    case 1:
        return year + u'-' + two(mo) + u'-' + two(d);
    case 2:
        return two(h) + u':' + two(mi) + u':' + two(s);
    case 3:
        return year + u'年' + two(mo) + u'月' + two(d) + u'日';
    case 4:
        return two(h) + u'时' + two(mi) + u'分' + two(s) + u'秒';
    case 5:
    case 8:
        return year + two(mo) + two(d);
    case 6:
        return year + u'年' + QString::number(mo) + u'月' + QString::number(d) + u'日';
    case 7:
        return year + two(mo) + two(d) + two(h) + two(mi) + two(s);
    case 9:
        return two(h) + two(mi) + two(s);
    case 10:
        return two(mo) + u'-' + two(d);
    default:
        return {};
    }
}

} // namespace tavrin
