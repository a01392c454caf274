#pragma once

// Readable failure messages for the calendar's value types.

#include "base/FormatDateTime.h"
#include "calendar/LunarDate.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tavrin {

inline void PrintTo(const LunarDate& date, std::ostream* os)
{
    *os << date.year << '-' << (date.leap ? "leap " : "") << date.month << '-' << date.day;
}

inline void PrintTo(const DateTime& value, std::ostream* os)
{
    *os << FormatDateTime(value, 0).toStdString();
}

} // namespace tavrin
