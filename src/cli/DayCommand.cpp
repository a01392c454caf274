/*
 * Lists the reminders of one day. The command line is checked in full before any file is looked
 * at; then the reminder file is opened read-only, the day's records are collected, sorted and
 * written as tab-separated lines. A wrong command line, an unreadable file and a locked file each
 * end with a different exit status.
 */
#include "DayCommand.h"

#include "CliArguments.h"
#include "ExitCode.h"

#include "settings/ProgramHome.h"
#include "settings/SettingsFile.h"
#include "base/Clock.h"
#include "base/FormatDateTime.h"
#include "reminders/engine/DayList.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderNames.h"
#include "store/DataFile.h"
#include "store/DatabaseKey.h"

#include <QFileInfo>

namespace tavrin::cli {

namespace {

// The title up to its first line break; tabs become blanks so that each line keeps its five fields.
QString TitleLine(const QString& title)
{
    // Stops at either line break character, so a title of "Lunch", CR, LF, "room 2" gives "Lunch";
    // without a break the whole title is kept.
    qsizetype end = 0;
    while (end < title.size() && title[end] != u'\r' && title[end] != u'\n') {
        ++end;
    }
    QString line = title.left(end);
    line.replace(u'\t', u' ');
    return line;
}

int Run(const CliContext& context, const QStringList& arguments)
{
    // The function pointer receives no command record, so the command's own is built again for its
    // name and usage in error messages. This does not recurse: the factory only stores the address
    // of Run.
    const CliCommand command = DayCommand();
    const CliArguments args = CliArguments::split(arguments);
    if (!args.options.isEmpty()) {
        return command.usageError(context, QStringLiteral("未知选项 %1").arg(args.options.first()));
    }
    if (args.positional.size() != 1) {
        return command.usageError(context, QStringLiteral("需要一个日期 YYYY-MM-DD"));
    }
    const std::optional<DateTime> date = ParseIsoDate(args.positional.first());
    if (!date) {
        return command.usageError(context, QStringLiteral("日期应写成 YYYY-MM-DD: %1").arg(args.positional.first()));
    }

    const ProgramHome home = ProgramHome::resolve(context.home);
    const QString path = DataFilePath(home, DataFile::Reminders);
    // Tested first so that a missing file gets its own message and is not reported as unreadable.
    if (!QFileInfo(path).isFile()) {
        return command.failure(context, QStringLiteral("没有提醒数据文件: %1").arg(path));
    }
    const SettingsFile settings(home.configPath());
    const SystemClock clock;
    ReminderManager manager(clock);
    // One day of a large table: its rows are looked at one by one, never all held at once.
    ReminderList day;
    // ReadDayList runs only once the store is open. A failure of either step leads to the same
    // question, whether the store was busy, because that case has its own exit status.
    if (!manager.OpenStoreReadOnly(path, ReadDatabaseKey(settings)) || !manager.ReadDayList(*date, day)) {
        if (manager.StoreBusy()) {
            return command.failure(context, QStringLiteral("提醒数据文件正被占用，请稍后再试: %1").arg(path), ExitBusy);
        }
        return command.failure(context, QStringLiteral("读不出提醒数据文件: %1").arg(path));
    }

    SortByStartTime(day);
    // A day without reminders writes nothing and still ends with ExitOk.
    for (const ReminderRecord& r : day) {
        context.out << r.id << '\t' << FormatDateTime(r.ksdate, 2) << '\t' << KindName(r.txfs) << '\t'
                    << TitleLine(r.txbt) << '\t' << manager.ReminderState(r) << '\n';
    }
    context.out.flush();
    return ExitOk;
}

} // namespace

CliCommand DayCommand()
{
    return CliCommand{
        QStringLiteral("day"),
        QStringLiteral("某一天的提醒"),
        QStringLiteral("tavrin-cli [--home DIR] day DATE"),
        QStringLiteral(
            "输出公历 DATE（YYYY-MM-DD）这一天的提醒，按开始时间排序，每行一个，以制表符分隔：\n"
            "编号、开始时间 HH:MM:SS、提醒方式、标题（到第一个换行为止）、显示状态 0-8。\n"
            "只读打开提醒数据文件 data/tx6.dat，从不创建或修改它；没有这个文件时在标准错误上说明\n"
            "并以状态 1 退出；文件正被另一个程序锁住时说明请稍后再试，并以状态 3 退出。\n"),
        &Run,
    };
}

} // namespace tavrin::cli
