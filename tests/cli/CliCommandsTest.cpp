/*
 * Runs the lunar, solar and terms commands in-process and compares their output, error text and
 * exit status. Status 0 means everything asked for was found, 1 that a well-formed request has no
 * answer for at least one date or year, and 2 that the command line itself is wrong. On status 1
 * lunar still prints a line for every day, while solar and terms print nothing. Wrong command
 * lines share one helper, which expects the command's usage text.
 */
#include "CliRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The list must not be empty, since its first entry is the command name expected in the usage
// line. Standard output has to stay empty, so a script reading it never takes an error for data.
void ExpectUsageError(const QStringList& arguments)
{
    const CliRun run = CliRun::of(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("用法: tavrin-cli " + arguments.first())) << run.err.toStdString();
}

} // namespace

TEST(LunarCommand, OneLineOfTabSeparatedFieldsPerDay)
{
    // The fields are date, lunar year, month, day, leap flag, full lunar text, label, solar term,
    // solar festival and lunar festival. The label shows the most notable of these: on 2001-10-01
    // the solar festival wins over the lunar one, a first day without a festival shows its month
    // (闰二月), and a plain day shows its own name (初十). On 2024-02-04 the lunar year is still 2023.
    const std::pair<QString, QString> days[] = {
        {"2024-02-10", "2024-02-10\t2024\t1\t1\t0\t甲辰龙年正月初一\t春节\t-\t-\t春节"},
        {"2024-02-04", "2024-02-04\t2023\t12\t25\t0\t癸卯兔年腊月廿五\t立春\t立春\t-\t-"},
        {"2023-03-22", "2023-03-22\t2023\t2\t1\t1\t癸卯兔年闰二月初一\t闰二月\t-\t-\t-"},
        {"2001-10-01", "2001-10-01\t2001\t8\t15\t0\t辛巳蛇年八月十五\t国庆节\t-\t国庆节\t中秋节"},
        {"2048-06-20", "2048-06-20\t2048\t5\t10\t0\t戊辰龙年五月初十\t初十\t-\t-\t-"},
    };
    for (const auto& [date, line] : days) {
        const CliRun run = CliRun::of({"lunar", date});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, line + '\n');
        EXPECT_TRUE(run.err.isEmpty());
    }
}

TEST(LunarCommand, RangeIncludesBothEnds)
{
    const CliRun run = CliRun::of({"lunar", "2024-01-01", "2024-12-31"});
    EXPECT_EQ(run.status, 0);
    const QStringList lines = run.lines();
    // 2024 is a leap year, so losing either end of the range would give 365 lines.
    ASSERT_EQ(lines.size(), 366);
    EXPECT_TRUE(lines.first().startsWith("2024-01-01\t2023\t11\t20\t0\t"));
    EXPECT_TRUE(lines.last().startsWith("2024-12-31\t2024\t12\t1\t0\t"));
    for (const QString& line : lines) {
        // An absent value is written as a dash, so the number of columns never varies.
        ASSERT_EQ(line.split('\t').size(), 10) << line.toStdString();
    }
}

TEST(LunarCommand, DaysOutsideTheRangeGetDashesAndStatus1)
{
    // Coverage starts on 1901-02-19, the first day of lunar 1901. One answered day out of three
    // does not raise the status to success, and the days without an answer keep their place in the
    // output.
    const CliRun early = CliRun::of({"lunar", "1901-02-17", "1901-02-19"});
    EXPECT_EQ(early.status, 1);
    ASSERT_EQ(early.lines().size(), 3);
    EXPECT_EQ(early.lines()[0], "1901-02-17\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    EXPECT_TRUE(early.lines()[2].startsWith("1901-02-19\t1901\t1\t1\t0\t"));
    EXPECT_TRUE(early.err.contains("1901-02-17")) << early.err.toStdString();

    // The other edge: 2048-12-31 is the last day with an answer.
    const CliRun late = CliRun::of({"lunar", "2048-12-31", "2049-01-01"});
    EXPECT_EQ(late.status, 1);
    ASSERT_EQ(late.lines().size(), 2);
    EXPECT_TRUE(late.lines()[0].startsWith("2048-12-31\t2048\t11\t27\t0\t"));
    EXPECT_EQ(late.lines()[1], "2049-01-01\t-\t-\t-\t-\t-\t-\t-\t-\t-");

    // Early years keep their leading zeros, so the dates can be given back to the command.
    const CliRun first = CliRun::of({"lunar", "0001-01-01", "0001-01-02"});
    EXPECT_EQ(first.status, 1);
    ASSERT_EQ(first.lines().size(), 2);
    EXPECT_EQ(first.lines()[0], "0001-01-01\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    EXPECT_TRUE(first.err.contains("（首个为 0001-01-01）")) << first.err.toStdString();
    // Status 1 shows that the printed date was read as a date and merely lies outside the range.
    // Without its leading zeros it would be a usage error with status 2.
    EXPECT_EQ(CliRun::of({"lunar", first.lines()[1].section('\t', 0, 0)}).status, 1);
}

TEST(LunarCommand, JsonGivesOneObjectPerDay)
{
    const CliRun run = CliRun::of({"lunar", "--json", "1901-02-18", "1901-02-19"});
    EXPECT_EQ(run.status, 1);
    const QStringList lines = run.lines();
    ASSERT_EQ(lines.size(), 2);

    const QJsonObject outside = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    EXPECT_EQ(outside.value("date").toString(), "1901-02-18");
    // A missing key reads as undefined, for which isNull is false, so this also proves that the
    // key is present.
    EXPECT_TRUE(outside.value("lunarYear").isNull());
    EXPECT_TRUE(outside.value("label").isNull());

    const QJsonObject day = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_EQ(day.value("date").toString(), "1901-02-19");
    EXPECT_EQ(day.value("lunarYear").toInt(), 1901);
    EXPECT_EQ(day.value("lunarMonth").toInt(), 1);
    EXPECT_EQ(day.value("lunarDay").toInt(), 1);
    // The fallback is the opposite of the expected value, so a missing key fails here instead of
    // passing as false.
    EXPECT_EQ(day.value("leap").toBool(true), false);
    EXPECT_EQ(day.value("lunar").toString(), "辛丑牛年正月初一");
    EXPECT_EQ(day.value("label").toString(), "春节");
    EXPECT_EQ(day.value("lunarFestival").toString(), "春节");
    // JSON gives an empty string for a day without a festival, where the text form prints a dash.
    // The fallback tells that apart from a missing key.
    EXPECT_EQ(day.value("solarFestival").toString("missing"), "");
}

TEST(LunarCommand, WrongArguments)
{
    // A Gregorian date that does not exist, such as 30 February, counts as a malformed argument,
    // unlike a lunar date that does not exist, which gives solar status 1. Reversed ranges and
    // trailing spaces are refused too, not repaired.
    const QStringList cases[] = {
        {"lunar"},
        {"lunar", "2024-2-10"},
        {"lunar", "2024-02-30"},
        {"lunar", "20240210"},
        {"lunar", "2024-02-10 "},
        {"lunar", "2024-02-10", "2024-02-09"},
        {"lunar", "2024-02-10", "2024-02-11", "2024-02-12"},
        {"lunar", "2024-02-10", "--jsn"},
    };
    for (const QStringList& arguments : cases) {
        ExpectUsageError(arguments);
    }
}

TEST(SolarCommand, GregorianDateOfALunarDate)
{
    // Month 2 occurs twice in lunar 2023, and only the flag tells them apart: its first day is
    // 2023-02-20 without it and 2023-03-22 with it. The flag may stand before or after the
    // numbers.
    const std::pair<QStringList, QString> cases[] = {
        {{"2023", "2", "1", "--leap"}, "2023-03-22"},
        {{"--leap", "2023", "2", "1"}, "2023-03-22"},
        {{"2023", "2", "1"}, "2023-02-20"},
        {{"1901", "1", "1"}, "1901-02-19"},
        {{"2048", "11", "27"}, "2048-12-31"},
        {{"2033", "11", "1", "--leap"}, "2033-12-22"},
    };
    for (const auto& [arguments, date] : cases) {
        const CliRun run = CliRun::of(QStringList{"solar"} + arguments);
        EXPECT_EQ(run.status, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, date + '\n');
    }
}

TEST(SolarCommand, DatesThatDoNotExistExitWithStatus1)
{
    // All of these are valid numbers that name no covered day. Leap month 2 of 2023 and month 1 of
    // 2024 each have 29 days, so day 30 fails in both, and 2048-11-28 falls one day past the last
    // covered date. The leading minus of -5 is read as a sign, not as an option.
    const QStringList cases[] = {
        {"2023", "3", "1", "--leap"}, // 2023's leap month is the second
        {"2024", "1", "1", "--leap"},
        {"2023", "2", "30", "--leap"},
        {"2024", "1", "30"},
        {"2023", "2", "0"},
        {"2023", "13", "1"},
        {"2048", "11", "28"},
        {"2049", "1", "1"},
        {"1900", "12", "1"},
        {"-5", "1", "1"},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = CliRun::of(QStringList{"solar"} + arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tavrin-cli solar: ")) << run.err.toStdString();
    }
}

TEST(SolarCommand, WrongArguments)
{
    // Only whole decimal numbers count, and one too large for 32 bits is a usage error, not a date
    // that was not found.
    const QStringList cases[] = {
        {"solar"},
        {"solar", "2023", "2"},
        {"solar", "2023", "2", "1", "1"},
        {"solar", "2023", "二", "1"},
        {"solar", "2023", "2.0", "1"},
        {"solar", "2023", "2", "1", "--lep"},
        {"solar", "99999999999", "2", "1"},
    };
    for (const QStringList& arguments : cases) {
        ExpectUsageError(arguments);
    }
}

TEST(TermsCommand, TwentyFourTermsInOrderWithTheirMoments)
{
    const CliRun run = CliRun::of({"terms", "2024"});
    EXPECT_EQ(run.status, 0);
    const QStringList lines = run.lines();
    ASSERT_EQ(lines.size(), 24);
    // The order is that of the Gregorian year, from 小寒 in January to 冬至 in December, and does not
    // begin with 立春.
    const QStringList names = QString("小寒 大寒 立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 "
                                      "小暑 大暑 立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至")
                                  .split(' ');
    const QRegularExpression moment("^2024-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
    for (int i = 0; i < 24; ++i) {
        const QStringList fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 2) << lines[i].toStdString();
        EXPECT_EQ(fields[0], names[i]);
        EXPECT_TRUE(moment.match(fields[1]).hasMatch()) << fields[1].toStdString();
    }
    // The prefixes leave the last digits open: this one accepts 16:20 to 16:29, the next any
    // second of 17:20.
    EXPECT_TRUE(lines[2].startsWith("立春\t2024-02-04 16:2"));
    EXPECT_TRUE(lines[23].startsWith("冬至\t2024-12-21 17:20:"));
}

TEST(TermsCommand, YearsOutsideTheTableAndWrongArguments)
{
    for (const QString year : {"1879", "2080"}) {
        const CliRun run = CliRun::of({"terms", year});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(year));
    }
    // 1880 and 2079 are both inside the table, one year away from the failures above.
    EXPECT_EQ(CliRun::of({"terms", "1880"}).status, 0);
    EXPECT_EQ(CliRun::of({"terms", "2079"}).status, 0);
    ExpectUsageError({"terms"});
    ExpectUsageError({"terms", "2024", "2025"});
    ExpectUsageError({"terms", "2024年"});
    ExpectUsageError({"terms", "--all"});
}
