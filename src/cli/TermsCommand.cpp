/*
 * Prints the solar terms of one Gregorian year, each on its own line. Run accepts exactly one
 * whole number and no options, and settles whether SolarTermTable covers the year before it writes
 * anything, so a refused year puts nothing on context.out. TermsCommand supplies the help texts
 * and hands over Run as the handler.
 */
#include "TermsCommand.h"

#include "CliArguments.h"
#include "ExitCode.h"

#include "base/FormatDateTime.h"
#include "calendar/CalendarNames.h"
#include "calendar/SolarTermTable.h"

namespace tavrin::cli {

namespace {

int Run(const CliContext& context, const QStringList& arguments)
{
    const CliCommand command = TermsCommand();
    const CliArguments args = CliArguments::split(arguments);
    if (!args.options.isEmpty()) {
        return command.usageError(context, QStringLiteral("未知选项 %1").arg(args.options.first()));
    }
    if (args.positional.size() != 1) {
        return command.usageError(context, QStringLiteral("需要一个年份"));
    }
    const std::optional<int> year = ParseWholeNumber(args.positional.first());
    if (!year) {
        return command.usageError(context, QStringLiteral("年份应是整数: %1").arg(args.positional.first()));
    }
    // The loop below takes value() of each moment without looking, so it relies on this test
    // having turned away years outside the table.
    if (!SolarTermTable::contains(*year)) {
        return command.failure(context, QStringLiteral("没有 %1 年的节气（节气表为 %2 至 %3 年）")
                                            .arg(*year)
                                            .arg(SolarTermTable::FirstYear)
                                            .arg(SolarTermTable::LastYear));
    }
    // Terms are numbered from 1, so the bound is inclusive and TermsPerYear is itself the last
    // term.
    for (int term = 1; term <= SolarTermTable::TermsPerYear; ++term) {
        context.out << CalendarNames::SolarTerm(term) << '\t'
                    << FormatDateTime(SolarTermTable::moment(*year, term).value(), 0) << '\n';
    }
    context.out.flush();
    return ExitOk;
}

} // namespace

CliCommand TermsCommand()
{
    return CliCommand{
        QStringLiteral("terms"),
        QStringLiteral("一年的二十四节气时刻"),
        QStringLiteral("tavrin-cli terms YEAR"),
        QStringLiteral(
            "按顺序输出 YEAR 年（公历）的二十四节气，从小寒到冬至，每行一个：\n"
            "节气名、制表符、时刻 YYYY-MM-DD HH:MM:SS（北京时间）。节气表为 1880 至 2079 年。\n"),
        &Run,
    };
}

} // namespace tavrin::cli
