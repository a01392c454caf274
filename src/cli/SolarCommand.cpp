/*
 * Converts a lunar year, month and day given on the command line to the Gregorian date and prints
 * it as one line. Run works in stages: malformed arguments end in usageError, a well-formed date
 * that does not exist ends in failure, and only a converted date reaches context.out. SolarCommand
 * describes the command and hands over Run as its handler, while Run builds that same description
 * again to report errors through it.
 */
#include "SolarCommand.h"

#include "CliArguments.h"
#include "ExitCode.h"

#include "calendar/LunarCalendar.h"

namespace tavrin::cli {

namespace {

// The month goes in as one text, with 闰 before its number for a leap month: 2020, 4, 1 with the
// leap flag gives "2020 年闰4月1日".
QString Describe(const LunarDate& date)
{
    return QStringLiteral("%1 年%2月%3日").arg(date.year).arg(date.leap ? QStringLiteral("闰%1").arg(date.month)
                                                                      : QString::number(date.month)).arg(date.day);
}

int Run(const CliContext& context, const QStringList& arguments)
{
    const CliCommand command = SolarCommand();
    CliArguments args = CliArguments::split(arguments);
    // Has to come before the check below, which refuses whatever is still in options.
    const bool leap = args.takeOption(QStringLiteral("--leap"));
    if (!args.options.isEmpty()) {
        return command.usageError(context, QStringLiteral("未知选项 %1").arg(args.options.first()));
    }
    if (args.positional.size() != 3) {
        return command.usageError(context, QStringLiteral("需要农历的年、月、日三个数"));
    }
    int parts[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> number = ParseWholeNumber(args.positional[i]);
        if (!number) {
            return command.usageError(context, QStringLiteral("不是整数: %1").arg(args.positional[i]));
        }
        parts[i] = *number;
    }
    const LunarDate lunar{parts[0], parts[1], parts[2], leap};

    // A leap flag on a month without a leap month names a month that does not exist, even
    // though the conversion itself would fall back to the ordinary month.
    if (leap && LunarCalendar::LeapMonthOf(lunar.year) != lunar.month) {
        // In 2023 the leap month follows the second month, so "2023 3 1 --leap" ends here and the
        // message names 闰3月.
        return command.failure(context, QStringLiteral("没有这个农历日期: %1（该年没有闰%2月）")
                                            .arg(Describe(lunar)).arg(lunar.month));
    }
    const std::optional<DateTime> day = LunarCalendar::LunarToSolar(lunar);
    if (!day) {
        return command.failure(context, QStringLiteral("没有这个农历日期: %1（可换算 1901 年正月初一至 2048 年冬月廿七）")
                                            .arg(Describe(lunar)));
    }
    context.out << FormatIsoDate(*day) << '\n';
    context.out.flush();
    return ExitOk;
}

} // namespace

CliCommand SolarCommand()
{
    return CliCommand{
        QStringLiteral("solar"),
        QStringLiteral("农历日期对应的公历日期"),
        QStringLiteral("tavrin-cli solar YEAR MONTH DAY [--leap]"),
        QStringLiteral(
            "输出农历 YEAR 年 MONTH 月 DAY 日的公历日期 YYYY-MM-DD；--leap 表示闰月。\n"
            "YEAR 是农历年开始时的公历年。没有这个农历日期（如该月没有 30 日、该年没有这个闰月，\n"
            "或超出 1901 年正月初一至 2048 年冬月廿七）时在标准错误上说明并以状态 1 退出。\n"),
        &Run,
    };
}

} // namespace tavrin::cli
