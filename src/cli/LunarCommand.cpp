/*
 * Writes the lunar date, labels and festivals of each day in a range, as tab-separated columns or
 * one JSON object per line. Run checks the whole command line before the first output, then takes
 * each day through FactsOf and one of the two writers. A day that cannot be converted still gets
 * its line, with placeholders. Such days are counted and reported after the last line, so a
 * failing exit status can follow useful output.
 */
#include "LunarCommand.h"

#include "CliArguments.h"
#include "ExitCode.h"

#include "calendar/LunarCalendar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace tavrin::cli {

namespace {

// The columns after the date: four for the lunar date with its leap flag and five texts. It has to
// match what WriteLine writes for a day with facts.
constexpr int DataFields = 9;

constexpr QStringView GridPattern = u"%Y%S年%M%D";
// Stands in for an empty column, which readers that split on runs of blanks would otherwise lose.
constexpr QStringView Empty = u"-";

struct DayFacts
{
    LunarDate lunar;
    QString text;
    QString label;
    QString solarTerm;
    QString solarFestival;
    QString lunarFestival;
};

// All or nothing: the conversion to a lunar date decides, and without one the other labels are not
// asked for.
std::optional<DayFacts> FactsOf(DateTime day)
{
    const std::optional<LunarDate> lunar = LunarCalendar::SolarToLunar(day);
    if (!lunar) {
        return std::nullopt;
    }
    const int y = day.year();
    const int m = day.month();
    const int d = day.day();
    return DayFacts{*lunar,
                    LunarCalendar::FormatLunar(day, GridPattern),
                    LunarCalendar::DayCellLabel(y, m, d),
                    LunarCalendar::SolarTermLabel(y, m, d),
                    LunarCalendar::SolarFestivalName(y, m, d),
                    LunarCalendar::LunarFestivalName(y, m, d)};
}

// The result is a view into the given text, so that text must outlive its use; do not pass a
// temporary.
QStringView OrDash(const QString& text)
{
    return text.isEmpty() ? Empty : QStringView(text);
}

void WriteLine(QTextStream& out, DateTime day, const std::optional<DayFacts>& facts)
{
    out << FormatIsoDate(day);
    if (!facts) {
        // Keeps the line at ten columns like the others, so column 6 is the lunar text or its dash
        // on every line.
        for (int i = 0; i < DataFields; ++i) {
            out << '\t' << Empty;
        }
        out << '\n';
        return;
    }
    out << '\t' << facts->lunar.year << '\t' << facts->lunar.month << '\t' << facts->lunar.day << '\t'
        << (facts->lunar.leap ? 1 : 0) << '\t' << OrDash(facts->text) << '\t' << OrDash(facts->label) << '\t'
        << OrDash(facts->solarTerm) << '\t' << OrDash(facts->solarFestival) << '\t' << OrDash(facts->lunarFestival)
        << '\n';
}

void WriteJson(QTextStream& out, DateTime day, const std::optional<DayFacts>& facts)
{
    // Null marks a day that could not be converted, while an empty string means a converted day
    // without that term or festival.
    const QJsonValue none(QJsonValue::Null);
    QJsonObject object{
        {QStringLiteral("date"), FormatIsoDate(day)},
        {QStringLiteral("lunarYear"), facts ? QJsonValue(facts->lunar.year) : none},
        {QStringLiteral("lunarMonth"), facts ? QJsonValue(facts->lunar.month) : none},
        {QStringLiteral("lunarDay"), facts ? QJsonValue(facts->lunar.day) : none},
        {QStringLiteral("leap"), facts ? QJsonValue(facts->lunar.leap) : none},
        {QStringLiteral("lunar"), facts ? QJsonValue(facts->text) : none},
        {QStringLiteral("label"), facts ? QJsonValue(facts->label) : none},
        {QStringLiteral("solarTerm"), facts ? QJsonValue(facts->solarTerm) : none},
        {QStringLiteral("solarFestival"), facts ? QJsonValue(facts->solarFestival) : none},
        {QStringLiteral("lunarFestival"), facts ? QJsonValue(facts->lunarFestival) : none},
    };
    // Compact form has no line breaks, which keeps one object on each line. QJsonObject orders its
    // keys by name, not as listed above.
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
}

int Run(const CliContext& context, const QStringList& arguments)
{
    const CliCommand command = LunarCommand();
    CliArguments args = CliArguments::split(arguments);
    // Taken out first, so whatever is left in options is unknown.
    const bool json = args.takeOption(QStringLiteral("--json"));
    if (!args.options.isEmpty()) {
        return command.usageError(context, QStringLiteral("未知选项 %1").arg(args.options.first()));
    }
    if (args.positional.isEmpty() || args.positional.size() > 2) {
        return command.usageError(context, QStringLiteral("需要一个或两个日期"));
    }
    // Two slots are enough because the count was limited to two above. Both dates are parsed
    // before anything is written.
    std::optional<DateTime> dates[2];
    for (qsizetype i = 0; i < args.positional.size(); ++i) {
        dates[i] = ParseIsoDate(args.positional[i]);
        if (!dates[i]) {
            return command.usageError(context, QStringLiteral("日期应写作 YYYY-MM-DD: %1").arg(args.positional[i]));
        }
    }
    const DateTime first = *dates[0];
    // A single date serves as its own end, so the loop below runs once.
    const DateTime last = dates[1].value_or(first);
    if (last < first) {
        return command.usageError(context, QStringLiteral("结束日期 %1 早于开始日期 %2")
                                               .arg(FormatIsoDate(last), FormatIsoDate(first)));
    }

    int64_t outside = 0;
    std::optional<DateTime> firstOutside;
    // The end is included: 2024-02-28 to 2024-03-01 gives three lines.
    for (DateTime day = first; day <= last; day = day.addDays(1)) {
        const std::optional<DayFacts> facts = FactsOf(day);
        if (!facts) {
            ++outside;
            // Keeps the earliest such day, since value_or takes the new day only while none is
            // stored. From 1901-02-17 to 1901-02-20, with conversion starting on the 19th, the
            // count is 2 and this stays at the 17th.
            firstOutside = firstOutside.value_or(day);
        }
        if (json) {
            WriteJson(context.out, day, facts);
        } else {
            WriteLine(context.out, day, facts);
        }
    }
    // The lines go out before the message on the error stream, so a terminal showing both keeps
    // them in order.
    context.out.flush();
    if (outside > 0) {
        return command.failure(context, QStringLiteral("%1 天不在农历换算范围 1901-02-19 至 2048-12-31 内（首个为 %2）")
                                            .arg(outside)
                                            .arg(FormatIsoDate(*firstOutside)));
    }
    return ExitOk;
}

} // namespace

CliCommand LunarCommand()
{
    return CliCommand{
        QStringLiteral("lunar"),
        QStringLiteral("公历日期的农历日期、节气和节日"),
        QStringLiteral("tavrin-cli lunar DATE [END] [--json]"),
        QStringLiteral(
            "从 DATE 到 END（含；只给 DATE 时只有这一天）每天输出一行，日期写作 YYYY-MM-DD。\n"
            "字段以制表符分隔：日期、农历年、农历月、农历日、闰月(1 或 0)、农历（如 甲辰龙年正月初一）、\n"
            "日历格标签、节气、公历节日、农历节日；空的字段为 \"-\"。\n"
            "\n"
            "  --json   每天输出一个 JSON 对象（一行一个），键为 date lunarYear lunarMonth lunarDay\n"
            "           leap lunar label solarTerm solarFestival lunarFestival；空的文字为 \"\"。\n"
            "\n"
            "农历换算范围为 1901-02-19 至 2048-12-31。范围外的日期只输出日期，其余字段为 \"-\"\n"
            "（JSON 中为 null），命令最后在标准错误上说明并以状态 1 退出。\n"
            "\n"
            "例如在状态栏显示今天的农历：tavrin-cli lunar $(date +%F) | cut -f6\n"),
        &Run,
    };
}

} // namespace tavrin::cli
