/*
 * Turns the argument list into a CommandLine value and does nothing else: it prints nothing and
 * does not exit, so the caller acts on action and message. Errors are settled first, then help,
 * then version, then the home folder; the first that applies decides the result.
 */
#include "CommandLine.h"

#include "settings/ProgramVersion.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace tavrin {

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    // parse() is used rather than process(), which would print and end the program by itself.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tavrin: desktop reminders and personal organiser."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("Keep config.ini and data/ in <dir>."),
                                  QStringLiteral("dir"));
    parser.addOption(home);
    parser.addPositionalArgument(QStringLiteral("aa"), QStringLiteral("Marks a start made at logon: no splash."),
                                 QStringLiteral("[aa]"));

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.action = Action::Fail;
        line.message = parser.errorText();
        return line;
    }
    // "help-all" is a separate option that addHelpOption registers, so isSet(help) does not cover
    // it.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = Action::ShowHelp;
        // Without an application object the parser cannot name the program itself.
        line.message = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QFileInfo(arguments.value(0, QStringLiteral("tavrin"))).fileName());
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::ShowVersion;
        line.message = QStringLiteral("tavrin %1\n").arg(QLatin1String(ProgramVersion));
        return line;
    }
    // "--home=" counts as set but has an empty value, so it fails here; without the option, home
    // stays unset.
    if (parser.isSet(home)) {
        line.home = parser.value(home);
        if (line.home->isEmpty()) {
            line.action = Action::Fail;
            line.message = QStringLiteral("--home needs a folder.");
            return line;
        }
    }
    // For "tavrin --home /tmp/x aa", home is "/tmp/x" and words is {"aa"}, which makes
    // startedAtLogon true.
    line.words = parser.positionalArguments();
    return line;
}

} // namespace tavrin
