#include "CommandLine.h"

#include "StartupSettings.h"

#include <QCommandLineParser>

namespace tavrin {

CommandLine CommandLine::Parse(const QStringList& arguments)
{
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
    if (parser.isSet(help)) {
        line.action = Action::ShowHelp;
        line.message = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = Action::ShowVersion;
        line.message = QStringLiteral("tavrin %1\n").arg(QLatin1String(ProgramVersion));
        return line;
    }
    if (parser.isSet(home)) {
        line.home = parser.value(home);
        if (line.home->isEmpty()) {
            line.action = Action::Fail;
            line.message = QStringLiteral("--home needs a folder.");
            return line;
        }
    }
    line.words = parser.positionalArguments();
    return line;
}

} // namespace tavrin
