#pragma once

#include "base/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin::cli {

// A command's arguments split into positional values and options (words starting with
// "--"). Numbers such as "-5" stay positional.
struct CliArguments
{
    QStringList positional;
    QStringList options;

    static CliArguments split(const QStringList& arguments);
    // Removes the option and tells whether it was there.
    bool takeOption(const QString& option);
};

// A calendar date written exactly as YYYY-MM-DD.
std::optional<DateTime> ParseIsoDate(const QString& text);
// The date as YYYY-MM-DD, the year with its leading zeros, so that it can be read back.
QString FormatIsoDate(DateTime day);
// A whole decimal number with an optional sign.
std::optional<int> ParseWholeNumber(const QString& text);

} // namespace tavrin::cli
