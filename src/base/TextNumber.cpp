#include "TextNumber.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavrin {

double NumberFromText(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) {
        ++pos;
    }
    QByteArray number;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        number.append(static_cast<char>(text[pos].unicode()));
        ++pos;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        if (c >= u'0' && c <= u'9') {
            number.append(static_cast<char>(c));
            anyDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number.append('.');
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    // An exponent counts only when digits follow it.
    if (pos + 1 < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype e = pos + 1;
        QByteArray exponent("e");
        if (e < text.size() && (text[e] == u'-' || text[e] == u'+')) {
            exponent.append(static_cast<char>(text[e].unicode()));
            ++e;
        }
        bool expDigits = false;
        for (; e < text.size() && text[e] >= u'0' && text[e] <= u'9'; ++e) {
            exponent.append(static_cast<char>(text[e].unicode()));
            expDigits = true;
        }
        if (expDigits) {
            number.append(exponent);
        }
    }
    return std::strtod(number.constData(), nullptr);
}

int64_t WholeNumberFromText(QStringView text)
{
    const double value = std::trunc(NumberFromText(text));
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto lowest = static_cast<double>(std::numeric_limits<int64_t>::min());
    constexpr auto highest = 9.2233720368547748e18; // first double above the int64 range
    if (value <= lowest) {
        return std::numeric_limits<int64_t>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(value);
}

bool SwitchFromText(QStringView text)
{
    return NumberFromText(text) == 1.0;
}

} // namespace tavrin
