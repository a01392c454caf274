/*
 * Turns loosely typed database cells into texts, numbers, truth values and moments. The public
 * readers share one lookup and then decide by the stored type, since a cell may hold a number, a
 * boolean or text. None of them reports a failure: what cannot be read becomes the reader's
 * default.
 */
#include "OldRowValues.h"

#include "base/TextNumber.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavrin::OldRowValues {
namespace {

// Compares key by key, because a direct lookup would depend on the case of the name. No match
// gives an invalid QVariant, which isNull() reports as null.
QVariant cell(const OldRow& row, QStringView column)
{
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (QStringView(it.key()).compare(column, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    return {};
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

int32_t clampWhole(double number)
{
    // NaN would pass through the clamp, and casting it or an out-of-range double to int32_t is
    // undefined. So -2.7 becomes -2 and 3e9 becomes 2147483647.
    if (std::isnan(number)) {
        return 0;
    }
    const double whole = std::trunc(number);
    return static_cast<int32_t>(std::clamp(whole, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

} // namespace

QString Text(const OldRow& row, QStringView column)
{
    const QVariant value = cell(row, column);
    if (value.isNull()) {
        return {};
    }
    // Seventeen significant digits let the text be read back as the same double; 3.0 still gives
    // "3".
    if (value.typeId() == QMetaType::Double) {
        return QString::number(value.toDouble(), 'g', 17);
    }
    return value.toString();
}

int32_t Number(const OldRow& row, QStringView column)
{
    const QVariant value = cell(row, column);
    if (value.isNull()) {
        return 0;
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? 1 : 0;
    }
    if (isNumber(value)) {
        return clampWhole(value.toDouble());
    }
    return clampWhole(static_cast<double>(WholeNumberFromText(value.toString())));
}

bool Truth(const OldRow& row, QStringView column)
{
    const QVariant value = cell(row, column);
    if (value.isNull()) {
        return false;
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // Not truncated as in Number: 0.5 is true here but 0 there.
    if (isNumber(value)) {
        return value.toDouble() != 0;
    }
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != u"0" && text.compare(u"false", Qt::CaseInsensitive) != 0;
}

DateTime Moment(const OldRow& row, QStringView column)
{
    const QVariant value = cell(row, column);
    // Only text is parsed; a number in a date column gives the zero moment.
    if (value.typeId() != QMetaType::QString) {
        return {};
    }
    return DateTime::parse(value.toString()).value_or(DateTime());
}

} // namespace tavrin::OldRowValues
