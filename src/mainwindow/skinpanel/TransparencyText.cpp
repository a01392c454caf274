#include "TransparencyText.h"

namespace tavrin {

std::optional<int> TransparencyText::Accepted(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Stopping here also keeps a long run of digits from overflowing.
        if (value > Highest)
            return std::nullopt;
    }
    return value;
}

int TransparencyText::OrInForce(QStringView text, int inForce)
{
    return Accepted(text).value_or(inForce);
}

} // namespace tavrin
