#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

// The program's command line: --home DIR, --help, --version and the words after them, of
// which a first word "aa" marks a start made at logon.
struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    Action action = Action::Run;
    std::optional<QString> home;
    QStringList words;
    // The help text, the version line or the error, for Action other than Run.
    QString message;

    bool startedAtLogon() const { return !words.isEmpty() && words.first() == QStringLiteral("aa"); }

    // arguments as QCoreApplication::arguments() gives them, the program first.
    static CommandLine Parse(const QStringList& arguments);
};

} // namespace tavrin
