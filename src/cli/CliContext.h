#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace tavrin::cli {

// What a command gets besides its own arguments: the global options and the two streams.
struct CliContext
{
    std::optional<QString> home; // --home DIR, for commands that open the program's data
    QTextStream& out;
    QTextStream& err;
};

} // namespace tavrin::cli
