/*
 * Reads the number at the start of a text and ignores whatever follows it, so "-12.5abc" gives
 * -12.5. NumberFromText copies the accepted characters into a plain buffer and converts that.
 * WholeNumberFromText and SwitchFromText build on its result, and none of them reports failure:
 * text without a number counts as 0.
 */
#include "TextNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavrin {

double NumberFromText(QStringView text)
{
    // Collected into a small buffer on the stack: the once-a-second tick calls this often.
    std::array<char, 128> buffer{};
    std::size_t length = 0;
    bool overflow = false;
    auto append = [&](char16_t c) {
        if (length < buffer.size()) {
            buffer[length++] = static_cast<char>(c);
        } else {
            overflow = true;
        }
    };

    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) {
        ++pos;
    }
    bool negative = false;
    // The sign is kept out of the buffer because from_chars does not accept a leading plus; it is
    // applied to the finished value.
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    int digitsBeforePoint = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t c = text[pos].unicode();
        if (c >= u'0' && c <= u'9') {
            append(c);
            anyDigit = true;
            digitsBeforePoint += seenPoint ? 0 : 1;
        } else if (c == u'.' && !seenPoint) {
            append(c);
            seenPoint = true;
        } else {
            break;
        }
    }
    // Covers an empty text, a lone sign and a lone point.
    if (!anyDigit) {
        return 0.0;
    }
    // An exponent counts only when digits follow it.
    if (pos + 1 < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype e = pos + 1;
        const bool signedExponent = text[e] == u'-' || text[e] == u'+';
        const qsizetype firstDigit = signedExponent ? e + 1 : e;
        // Checked before anything is appended, so "2e" and "2e+" both read as 2.
        if (firstDigit < text.size() && text[firstDigit] >= u'0' && text[firstDigit] <= u'9') {
            append(u'e');
            if (signedExponent) {
                append(text[e].unicode());
            }
            for (e = firstDigit; e < text.size() && text[e] >= u'0' && text[e] <= u'9'; ++e) {
                append(text[e].unicode());
            }
        }
    }
    double value = 0.0;
    if (overflow) {
        // Too many digits to keep: the magnitude is what matters then.
        value = std::pow(10.0, digitsBeforePoint);
    } else {
        std::from_chars(buffer.data(), buffer.data() + length, value);
    }
    return negative ? -value : value;
}

int64_t WholeNumberFromText(QStringView text)
{
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    const double value = std::trunc(NumberFromText(text));
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto lowest = static_cast<double>(std::numeric_limits<int64_t>::min());
    constexpr auto highest = 9.2233720368547748e18; // first double above the int64 range
    if (value <= lowest) {
        return std::numeric_limits<int64_t>::min();
    }
    // The largest int64 has no exact double, so the bound is 2^63 itself, and "at or above" must
    // be caught because casting it would be undefined.
    if (value >= highest) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(value);
}

bool SwitchFromText(QStringView text)
{
    // Compares the number, not the text: "1", "+1" and "1.0" are on, while "2", "10" and an empty
    // text are off.
    return NumberFromText(text) == 1.0;
}

} // namespace tavrin
