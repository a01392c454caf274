#pragma once

#include <QStringList>
#include <QTextStream>

namespace tavrin::cli {

// Runs one tavrin-cli command line (without the program name): global options first
// (--home DIR, --help), then the command and its arguments. Returns the exit status.
int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace tavrin::cli
