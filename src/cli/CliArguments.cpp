/*
 * Sorts command words into options and positional values and converts dates and whole numbers,
 * giving nullopt instead of a default for malformed text.
 */
#include "CliArguments.h"

#include <QRegularExpression>

namespace tavrin::cli {

CliArguments CliArguments::split(const QStringList& arguments)
{
    CliArguments split;
    for (const QString& argument : arguments) {
        (argument.startsWith(QLatin1String("--")) ? split.options : split.positional) << argument;
    }
    return split;
}

bool CliArguments::takeOption(const QString& option)
{
    // Removes every repeat, so an option given twice is not left over to be reported as unknown.
    return options.removeAll(option) > 0;
}

std::optional<DateTime> ParseIsoDate(const QString& text)
{
    // Checks only the layout of digits: 2024-13-01 passes here, and fromValidParts judges the
    // parts.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return DateTime::fromValidParts(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString FormatIsoDate(DateTime day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

std::optional<int> ParseWholeNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    // Digits alone do not guarantee a fit: 2147483648 matches the pattern but overflows int, so it
    // gives nullopt.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace tavrin::cli
