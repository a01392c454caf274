// tavrin-cli: the command-line companion of Tavrin.

#include "CliDispatcher.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 because argv[0] is by convention the program's own name; the rest arrive in the
    // local 8-bit encoding.
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tavrin::cli::RunCli(arguments, out, err);
}
