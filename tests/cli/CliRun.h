/*
 * Runs a command line through the dispatcher without a process, capturing both streams and the
 * status.
 */
#pragma once

#include "cli/CliDispatcher.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// One tavrin-cli command line run in-process, with what it wrote.
struct CliRun
{
    int status = -1;
    QString out;
    QString err;

    // Empty parts are dropped so that the final newline does not count as another line.
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }

    static CliRun of(const QStringList& arguments)
    {
        CliRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.status = tavrin::cli::RunCli(arguments, out, err);
        out.flush();
        err.flush();
        return run;
    }
};
