/*
 * Finds the home a logon start uses by default and builds the options needed for a different one.
 */
#include "LogonStart.h"

#include "settings/ProgramHome.h"

#include <QDir>

namespace tavrin {

QString LogonStart::DefaultHome()
{
    return ProgramHome::defaultRoot();
}

QStringList LogonStart::ExtraArguments(const QString& home, const QString& defaultHome)
{
    // Compares cleaned text only: "/home/u/tavrin/" equals "/home/u/tavrin", but a symbolic link
    // to the same folder counts as different.
    if (QDir::cleanPath(home) == QDir::cleanPath(defaultHome))
        return {};
    return {QStringLiteral("--home"), home};
}

} // namespace tavrin
