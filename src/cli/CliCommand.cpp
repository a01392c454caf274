/*
 * Writes a command's error messages and hands back the exit status, so a command can report and
 * end in one return statement.
 */
#include "CliCommand.h"

#include "ExitCode.h"

namespace tavrin::cli {

int CliCommand::usageError(const CliContext& context, const QString& problem) const
{
    context.err << "tavrin-cli " << name << ": " << problem << '\n'
                << "用法: " << usage << '\n'
                << "详见 tavrin-cli " << name << " --help\n";
    // Flushed here so the message does not wait in the stream's buffer.
    context.err.flush();
    return ExitUsage;
}

int CliCommand::failure(const CliContext& context, const QString& problem, int exitCode) const
{
    context.err << "tavrin-cli " << name << ": " << problem << '\n';
    context.err.flush();
    return exitCode;
}

} // namespace tavrin::cli
