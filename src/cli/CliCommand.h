#pragma once

#include "CliContext.h"
#include "ExitCode.h"

#include <QString>
#include <QStringList>

namespace tavrin::cli {

// One tavrin-cli command. The dispatcher answers --help from help; run gets the
// arguments after the command name and returns the exit status.
struct CliCommand
{
    QString name;
    QString summary;
    QString usage; // the synopsis line, e.g. "tavrin-cli terms YEAR"
    QString help;  // what follows the synopsis in --help
    int (*run)(const CliContext& context, const QStringList& arguments) = nullptr;

    // Reports a wrong command line on stderr with the synopsis; returns ExitUsage.
    int usageError(const CliContext& context, const QString& problem) const;
    // Reports a request that cannot be answered on stderr; returns ExitFailure.
    int failure(const CliContext& context, const QString& problem, int exitCode = ExitFailure) const;
};

} // namespace tavrin::cli
