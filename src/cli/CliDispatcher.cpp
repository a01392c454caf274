/*
 * Reads global options up to the first word that is not one, looks that word up as a command and
 * passes the remaining words to its run function. Help and usage errors end the walk early with
 * their own status, before a command runs. The chosen home directory and both streams travel to
 * the command in the context.
 */
#include "CliDispatcher.h"

#include "CliCommands.h"
#include "ExitCode.h"

#include <algorithm>

namespace tavrin::cli {

namespace {

const QLatin1String HomeOption("--home");

bool IsHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

void WriteOverview(QTextStream& out, const std::vector<CliCommand>& commands)
{
    out << "用法: tavrin-cli [--home DIR] COMMAND [ARGUMENTS]\n\n命令:\n";
    for (const CliCommand& command : commands) {
        // Padding to 8 lines the summaries up; a longer name is not cut, it only shifts its own
        // summary.
        out << "  " << command.name.leftJustified(8) << command.summary << '\n';
    }
    out << "\n全局选项:\n"
           "  --home DIR   程序数据目录（默认为 $TAVRIN_HOME，否则 ~/.local/share/tavrin）\n"
           "  -h, --help   显示帮助\n\n"
           "tavrin-cli COMMAND --help 显示一个命令的帮助。\n";
    out.flush();
}

void WriteHelp(QTextStream& out, const CliCommand& command)
{
    out << "用法: " << command.usage << "\n\n" << command.help;
    out.flush();
}

int UsageError(QTextStream& err, const QString& problem)
{
    err << "tavrin-cli: " << problem << "\n用法: tavrin-cli [--home DIR] COMMAND [ARGUMENTS]，详见 tavrin-cli --help\n";
    err.flush();
    return ExitUsage;
}

} // namespace

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::vector<CliCommand> commands = AllCommands();
    CliContext context{std::nullopt, out, err};

    // Outlives the loop, which leaves it at the command's index, or at the end when no command was
    // given.
    qsizetype next = 0;
    for (; next < arguments.size(); ++next) {
        const QString& argument = arguments[next];
        if (argument == HomeOption) {
            if (next + 1 >= arguments.size()) {
                return UsageError(err, QStringLiteral("--home 后面需要一个目录"));
            }
            // The next word is taken as the directory even if it starts with a dash. When --home
            // is repeated, the last one counts.
            context.home = arguments[++next];
        } else if (argument.startsWith(HomeOption + u'=')) {
            // Skips the name and the equals sign: --home=/tmp/x gives /tmp/x, and --home= gives an
            // empty text that is refused after the loop.
            context.home = argument.mid(HomeOption.size() + 1);
        } else if (IsHelp(argument)) {
            WriteOverview(out, commands);
            return ExitOk;
        } else if (argument.startsWith(u'-')) {
            // Has to come after the known options, which start with a dash as well.
            return UsageError(err, QStringLiteral("未知选项 %1").arg(argument));
        } else {
            break;
        }
    }
    if (context.home && context.home->isEmpty()) {
        return UsageError(err, QStringLiteral("--home 的目录不能为空"));
    }
    if (next >= arguments.size()) {
        return UsageError(err, QStringLiteral("缺少命令"));
    }

    const QString& name = arguments[next];
    if (name == QLatin1String("help")) {
        WriteOverview(out, commands);
        return ExitOk;
    }
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const CliCommand& c) { return c.name == name; });
    if (command == commands.end()) {
        return UsageError(err, QStringLiteral("未知命令 %1").arg(name));
    }
    const QStringList rest = arguments.mid(next + 1);
    // Help is answered before run, so it works anywhere after the command name and even beside
    // arguments the command would refuse.
    if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
        WriteHelp(out, *command);
        return ExitOk;
    }
    return command->run(context, rest);
}

} // namespace tavrin::cli
