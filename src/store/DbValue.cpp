/*
 * Converts the one stored variant value to the type a reader asks for, switching on its kind and
 * falling back to an empty or zero result where no conversion fits. Moments are formatted to text
 * on the way in and parsed on the way out. Some conversions build on others: toInt32 on toInt64,
 * toDateTime on toReal for numbers, toBytes on toText.
 */
#include "DbValue.h"

#include "base/FormatDateTime.h"
#include "base/TextNumber.h"

#include <cmath>
#include <limits>

namespace tavrin {

DbValue::DbValue(DateTime value) : m_value(FormatDateTime(value, 0)) {}

DbValue DbValue::date(DateTime value)
{
    return DbValue(FormatDateTime(value, 1));
}

QString DbValue::toText() const
{
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return QString::number(std::get<int64_t>(m_value));
    case Kind::Real:
        // Seventeen significant digits are enough for a double to read back as the same value.
        return QString::number(std::get<double>(m_value), 'g', 17);
    case Kind::Text:
        return std::get<QString>(m_value);
    case Kind::Blob:
        return QString::fromUtf8(std::get<QByteArray>(m_value));
    }
    return {};
}

int64_t DbValue::toInt64() const
{
    switch (kind()) {
    case Kind::Integer:
        return std::get<int64_t>(m_value);
    case Kind::Real: {
        const double real = std::trunc(std::get<double>(m_value));
        if (std::isnan(real)) {
            return 0;
        }
        // Casting a double outside the int64_t range is undefined, so the clamp starts a little
        // inside the limit of about 9.22e18; 9.21e18 already reads as the maximum.
        if (real >= 9.2e18) {
            return std::numeric_limits<int64_t>::max();
        }
        if (real <= -9.2e18) {
            return std::numeric_limits<int64_t>::min();
        }
        return static_cast<int64_t>(real);
    }
    case Kind::Text:
        return WholeNumberFromText(std::get<QString>(m_value));
    case Kind::Null:
    case Kind::Blob:
        break;
    }
    return 0;
}

int32_t DbValue::toInt32() const
{
    // Clamps instead of dropping the high bits: 3000000000 gives 2147483647, not a negative
    // number.
    const int64_t value = toInt64();
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

double DbValue::toReal() const
{
    switch (kind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<int64_t>(m_value));
    case Kind::Real:
        return std::get<double>(m_value);
    case Kind::Text:
        return NumberFromText(std::get<QString>(m_value));
    case Kind::Null:
    case Kind::Blob:
        break;
    }
    return 0.0;
}

DateTime DbValue::toDateTime() const
{
    switch (kind()) {
    case Kind::Text:
        return DateTime::parse(std::get<QString>(m_value)).value_or(DateTime());
    case Kind::Integer:
    case Kind::Real:
        return DateTime::fromSerial(toReal());
    case Kind::Null:
    case Kind::Blob:
        break;
    }
    return DateTime();
}

QByteArray DbValue::toBytes() const
{
    if (kind() == Kind::Blob) {
        return std::get<QByteArray>(m_value);
    }
    // The integer 42 becomes the two bytes of the text "42", and NULL an empty array.
    return toText().toUtf8();
}

} // namespace tavrin
