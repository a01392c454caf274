/*
 * Checks the texts built from a date: day, month and weekday names, the name of the year,
 * formatted lunar dates, festivals and the label of a calendar cell. The name tables and the
 * sixty-year cycle come first, and the later tests combine them. Two calendars meet in one line of
 * text, since the year name changes at the moment of 立春 while the month and day follow the lunar
 * calendar. Many cases therefore sit on days where only one of the two has turned over.
 */
#include "CalendarPrinters.h"

#include "calendar/CalendarNames.h"
#include "calendar/LunarCalendar.h"
#include "calendar/SolarTermTable.h"
#include "calendar/StemBranchYear.h"

#include <gtest/gtest.h>

using namespace tavrin;
using namespace tavrin::LunarCalendar;

namespace {

// %Y gives the stem and branch, %S the zodiac animal, %M the lunar month and %D the lunar day; 年
// is literal text. For 2009-08-11 they yield 己丑, 牛, 六月 and 廿一.
const QString GridPattern = QStringLiteral("%Y%S年%M%D");

QString Grid(DateTime value)
{
    return FormatLunar(value, GridPattern);
}

} // namespace

TEST(CalendarNames, LongAndShortDayNames)
{
    const std::pair<int, const char*> longDays[] = {
        {1, "初一"}, {9, "初九"}, {10, "初十"}, {11, "十一"}, {19, "十九"}, {20, "廿十"},
        {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {0, ""}, {31, ""},
    };
    for (const auto& [day, name] : longDays) {
        EXPECT_EQ(CalendarNames::LongDay(day), QString::fromUtf8(name)) << day;
    }
    // The two day tables agree on every day, 廿十 included.
    for (int day = 1; day <= 30; ++day) {
        EXPECT_EQ(CalendarNames::ShortDay(day), CalendarNames::LongDay(day)) << day;
    }
    // Day 0 has a text of its own in the short table. LunarDayLabel shows the same 零 for a date it
    // cannot convert.
    EXPECT_EQ(CalendarNames::ShortDay(0), "零");
    EXPECT_EQ(CalendarNames::ShortDay(31), "");
}

TEST(CalendarNames, MonthNames)
{
    // Long names use the traditional words for months 1, 11 and 12 and carry 月, with 闰 in front
    // for a leap month. Short names are bare numbers, so month 11 is 冬月 in one table and 十一 in the
    // other.
    EXPECT_EQ(CalendarNames::LongMonth(1, false), "正月");
    EXPECT_EQ(CalendarNames::LongMonth(10, false), "十月");
    EXPECT_EQ(CalendarNames::LongMonth(11, false), "冬月");
    EXPECT_EQ(CalendarNames::LongMonth(12, true), "闰腊月");
    EXPECT_EQ(CalendarNames::LongMonth(2, true), "闰二月");
    EXPECT_EQ(CalendarNames::LongMonth(0, false), "");
    EXPECT_EQ(CalendarNames::ShortMonth(0), "零");
    EXPECT_EQ(CalendarNames::ShortMonth(1), "一");
    EXPECT_EQ(CalendarNames::ShortMonth(11), "十一");
    EXPECT_EQ(CalendarNames::ShortMonth(12), "十二");
    EXPECT_EQ(CalendarNames::ShortMonth(13), "");
}

TEST(WeekdayName, SundayIsDayOneAndThePrefixIsOptional)
{
    // Days count from 1 for Sunday to 7 for Saturday, so a zero-based Sunday-first column needs 1
    // added before the call.
    EXPECT_EQ(WeekdayName(1, false), "日");
    EXPECT_EQ(WeekdayName(2, false), "一");
    EXPECT_EQ(WeekdayName(7, false), "六");
    EXPECT_EQ(WeekdayName(1, true), "星期日");
    EXPECT_EQ(WeekdayName(4, true), "星期三");
    EXPECT_EQ(WeekdayName(0, true), "");
    EXPECT_EQ(WeekdayName(8, false), "");
}

TEST(StemBranchYear, BaseIndexOfTheSixtyYearCycle)
{
    const std::pair<int, const char*> years[] = {
        {1901, "辛丑"}, {1923, "癸亥"}, {1924, "甲子"}, {1984, "甲子"}, {2009, "己丑"},
        {2023, "癸卯"}, {2024, "甲辰"}, {1900, "庚子"}, {1880, "庚辰"}, {2079, "己亥"},
    };
    for (const auto& [year, name] : years) {
        EXPECT_EQ(StemBranchYear(StemBranchYear::baseCycleIndex(year)).text(), QString::fromUtf8(name)) << year;
    }
    // The index runs from 1 to 60 and fits (year - 4) mod 60 + 1. For 1901 that is 1897 mod 60 =
    // 37, plus 1, so 38; 1924 gives 1 and 1923 gives 60.
    EXPECT_EQ(StemBranchYear::baseCycleIndex(1901), 38);
    EXPECT_EQ(StemBranchYear::baseCycleIndex(2009), 26);
    EXPECT_EQ(StemBranchYear(26).zodiac(), "牛");
}

// The year's name changes at the 立春 moment, to the second.
TEST(StemBranchYear, ChangesAtTheMomentOfSpringBegins)
{
    for (int year : {1902, 1984, 2009, 2024, 2048}) {
        const DateTime springBegins = SolarTermTable::moment(year, SolarTermTable::SpringBegins).value();
        const int index = StemBranchYear::baseCycleIndex(year);
        EXPECT_EQ(StemBranchYear::at(springBegins)->cycleIndex(), index) << year;
        // One second earlier the previous name still holds. 1984 has index 1, so the step back
        // wraps to 60 instead of reaching 0.
        EXPECT_EQ(StemBranchYear::at(springBegins.addSeconds(-1))->cycleIndex(), index == 1 ? 60 : index - 1) << year;
        // 立春 falls in February, so 1 January still carries the previous year's name, while the
        // last second of December carries the new one.
        EXPECT_EQ(StemBranchYear::at(DateTime::fromParts(year, 1, 1))->cycleIndex(), index == 1 ? 60 : index - 1);
        EXPECT_EQ(StemBranchYear::at(DateTime::fromParts(year, 12, 31, 23, 59, 59))->cycleIndex(), index);
    }
    EXPECT_FALSE(StemBranchYear::at(DateTime::fromParts(2080, 6, 1)));
}

TEST(FormatLunar, GridPatternAroundNewYearAndSpringBegins)
{
    // The year name and the lunar month turn over independently. On 2024-02-05 the year is already
    // 甲辰 although the lunar month is still 腊月; on 2023-01-22 the month is already 正月 but the year
    // is still 壬寅. The values are midnights, so on the day of 立春 itself the old name shows, as on
    // 2024-02-04, where the moment comes at 16:26.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime::fromParts(2009, 8, 11), "己丑牛年六月廿一"},
        {DateTime::fromParts(2023, 3, 22), "癸卯兔年闰二月初一"},
        // 立春 2009 falls at 00:49: a midnight value on that day still shows 戊子.
        {DateTime::fromParts(2009, 2, 4), "戊子鼠年正月初十"},
        {DateTime::fromParts(2009, 2, 5), "己丑牛年正月十一"},
        // 立春 before the lunar new year: the new name shows in the old lunar year.
        {DateTime::fromParts(2024, 2, 4), "癸卯兔年腊月廿五"},
        {DateTime::fromParts(2024, 2, 5), "甲辰龙年腊月廿六"},
        {DateTime::fromParts(2024, 2, 10), "甲辰龙年正月初一"},
        // Lunar new year before 立春: the old name with the new lunar months.
        {DateTime::fromParts(2023, 1, 22), "壬寅虎年正月初一"},
        {DateTime::fromParts(2023, 2, 5), "癸卯兔年正月十五"},
        // Wrapping from 甲子 back to 癸亥.
        {DateTime::fromParts(1984, 2, 2), "癸亥猪年正月初一"},
        {DateTime::fromParts(1984, 2, 5), "甲子鼠年正月初四"},
        {DateTime::fromParts(2024, 3, 1), "甲辰龙年正月廿一"},
        {DateTime::fromParts(2024, 3, 10), "甲辰龙年二月初一"},
        {DateTime::fromParts(2024, 2, 29), "甲辰龙年正月廿十"},
        {DateTime::fromParts(2048, 12, 31), "戊辰龙年冬月廿七"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Grid(value), QString::fromUtf8(text)) << FormatDateTime(value, 0).toStdString();
    }
}

TEST(FormatLunar, DirectivesAndDefaultPattern)
{
    const DateTime day = DateTime::fromParts(2024, 2, 10, 8, 30, 0);
    EXPECT_EQ(FormatLunar(day, u""), "甲辰年(龙)正月初一 2024-2-10");
    // The lower-case directives give the Gregorian parts without leading zeros, and a directive
    // that occurs twice is replaced both times.
    EXPECT_EQ(FormatLunar(day, u"%y/%m/%d %D %D"), "2024/2/10 初一 初一");
    EXPECT_EQ(FormatLunar(day, u"no directives"), "no directives");
    // Directives are case-sensitive and a lone % stays.
    EXPECT_EQ(FormatLunar(day, u"%s %x 100%"), "%s %x 100%");
}

TEST(FormatLunar, OutsideTheConversionRangeOnlyGregorianPartsRemain)
{
    EXPECT_EQ(FormatLunar(DateTime::fromParts(1901, 2, 18), u""), "年() 1901-2-18");
    // Each directive in the pattern is a lunar one and yields nothing here, so the literal 年 is
    // all that is left.
    EXPECT_EQ(FormatLunar(DateTime::fromParts(2049, 1, 1), GridPattern), "年");
}

TEST(LunarDayLabel, DayNamesAndMonthStarts)
{
    // On the first day of a lunar month the label is the month, otherwise the day. It is built
    // from the short month names: 2023-12-13 reads 十一月, where FormatLunar would write 冬月.
    const std::tuple<int, int, int, const char*> cases[] = {
        {2024, 2, 11, "初二"},
        {2024, 2, 29, "廿十"},
        {2024, 7, 6, "六月"},
        {2023, 3, 22, "闰二月"},
        {2023, 12, 13, "十一月"},
        {2024, 1, 11, "十二月"},
        {2024, 3, 9, "廿九"},
        {2024, 2, 9, "三十"},
        {1901, 2, 18, "零"}, // outside the range
        {2023, 2, 30, "零"}, // no such Gregorian day
    };
    for (const auto& [year, month, day, label] : cases) {
        EXPECT_EQ(LunarDayLabel(year, month, day), QString::fromUtf8(label)) << year << '-' << month << '-' << day;
    }
}

TEST(SolarFestivalName, FixedDaysAndMovingSundays)
{
    // 母亲节 is the second Sunday of May and 父亲节 the third Sunday of June, so the neighbouring
    // Sundays are listed as well. In 2024 the Sundays of May begin on the 5th, which puts the
    // festival on the 12th; in June they begin on the 2nd, which puts it on the 16th.
    const std::tuple<int, int, int, const char*> cases[] = {
        {2024, 1, 1, "元旦"},   {2024, 2, 14, "情人节"}, {2024, 3, 8, "妇女节"}, {2024, 3, 12, "植树节"},
        {2024, 4, 1, "愚人节"}, {2024, 5, 4, "青年节"},  {2024, 6, 1, "儿童节"}, {2024, 7, 1, "建党节"},
        {2024, 8, 1, "建军节"}, {2024, 9, 10, "教师节"}, {2024, 10, 1, "国庆节"}, {2024, 12, 25, "圣诞节"},
        {2024, 5, 12, "母亲节"}, {2024, 5, 5, ""}, {2024, 5, 19, ""},
        {2024, 6, 16, "父亲节"}, {2024, 6, 9, ""}, {2024, 6, 23, ""},
        {2022, 5, 1, "劳动节"}, // a Sunday, but the first one
        {2022, 5, 8, "母亲节"},
        {2025, 6, 15, "父亲节"},
        {2024, 5, 1, "劳动节"},
        {2024, 12, 24, ""},
        {2024, 2, 30, ""},
    };
    for (const auto& [year, month, day, name] : cases) {
        EXPECT_EQ(SolarFestivalName(year, month, day), QString::fromUtf8(name)) << year << '-' << month << '-' << day;
    }
}

TEST(LunarFestivalName, OrdinaryMonthsOnly)
{
    // A leap month repeats the month number, and matching on month and day alone would celebrate
    // twice. In 2006 the seventh day of month 7 falls on 31 July and that of leap month 7 on 30
    // August; only the first counts.
    const std::tuple<int, int, int, const char*> cases[] = {
        {2024, 2, 10, "春节"},   {2024, 2, 24, "元宵节"}, {2024, 6, 10, "端五节"},
        {2024, 8, 10, "七夕节"}, {2024, 9, 17, "中秋节"}, {2024, 10, 11, "重阳节"},
        {2006, 7, 31, "七夕节"},
        {2006, 8, 30, ""}, // 闰七月初七
        {2023, 3, 22, ""}, // 闰二月初一
        {2024, 2, 11, ""},
        {1901, 2, 18, ""},
        {2049, 1, 23, ""},
    };
    for (const auto& [year, month, day, name] : cases) {
        EXPECT_EQ(LunarFestivalName(year, month, day), QString::fromUtf8(name)) << year << '-' << month << '-' << day;
    }
}

TEST(DayCellLabel, FirstOfFestivalsThenTermThenLunarDay)
{
    // The sources are tried in a fixed order and the first hit wins: solar festival, lunar
    // festival, solar term, then the lunar day. 2001-10-01 is a festival in both calendars and
    // shows the solar one. 2048-06-20 does have a term, but the label lookup skips it, so the
    // lunar day shows.
    const std::tuple<int, int, int, const char*> cases[] = {
        {2001, 10, 1, "国庆节"}, // also 中秋节
        {2024, 2, 10, "春节"},
        {2024, 4, 4, "清明"},
        {2024, 6, 10, "端五节"},
        {2023, 3, 22, "闰二月"},
        {2024, 2, 29, "廿十"},
        {2048, 6, 20, "初十"}, // 夏至 outside its window
        {1901, 2, 18, "零"},
    };
    for (const auto& [year, month, day, label] : cases) {
        EXPECT_EQ(DayCellLabel(year, month, day), QString::fromUtf8(label)) << year << '-' << month << '-' << day;
    }
}
