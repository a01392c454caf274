#pragma once

#include "base/DateTime.h"

#include <QByteArray>
#include <QString>

#include <concepts>
#include <cstdint>
#include <variant>

namespace tavrin {

// One value going into or coming out of a statement: nothing (NULL), a whole number,
// a real number, a text or raw bytes. Moments become text in the stored form.
class DbValue
{
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    DbValue() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    DbValue(T value) : m_value(static_cast<int64_t>(value)) {}
    DbValue(double value) : m_value(value) {}
    DbValue(QString value) : m_value(std::move(value)) {}
    DbValue(const char16_t* value) : m_value(QString::fromUtf16(value)) {}
    DbValue(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}
    DbValue(QByteArray value) : m_value(std::move(value)) {}
    // A moment as "YYYY-MM-DD HH:MM:SS".
    DbValue(DateTime value);

    // A day alone as "YYYY-MM-DD".
    static DbValue date(DateTime value);

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions as a reader expects them: NULL reads as 0 or the empty text, a text
    // holding a number reads as that number.
    QString toText() const;
    int64_t toInt64() const;
    // Clamped to the 32-bit range of the tables' whole-number columns.
    int32_t toInt32() const;
    double toReal() const;
    // A stored moment text, or a day serial number; anything else reads as the zero moment.
    DateTime toDateTime() const;
    QByteArray toBytes() const;

    bool operator==(const DbValue&) const = default;

private:
    std::variant<std::monostate, int64_t, double, QString, QByteArray> m_value;
};

} // namespace tavrin
