/*
 * Builds the texts shown for a day: a lunar date from a pattern, weekday names and calendar cell
 * labels. The numbers come from SolarToLunar and the words from CalendarNames.
 */
#include "LunarCalendar.h"

#include "CalendarNames.h"
#include "StemBranchYear.h"

namespace tavrin::LunarCalendar {

QString FormatLunar(DateTime value, QStringView pattern)
{
    QString stemBranch;
    QString zodiac;
    QString month;
    QString day;
    if (const std::optional<LunarDate> lunar = SolarToLunar(value)) {
        month = CalendarNames::LongMonth(lunar->month, lunar->leap);
        day = CalendarNames::LongDay(lunar->day);
        if (const std::optional<StemBranchYear> year = StemBranchYear::at(value)) {
            stemBranch = year->text();
            zodiac = year->zodiac();
        }
    }

    QString text = (pattern.isEmpty() ? DefaultLunarPattern : pattern).toString();
    // Replacement is case-sensitive, which keeps %Y, %M and %D apart from %y, %m and %d. Parts
    // left empty above simply remove their placeholder.
    text.replace(QStringLiteral("%Y"), stemBranch);
    text.replace(QStringLiteral("%S"), zodiac);
    text.replace(QStringLiteral("%M"), month);
    text.replace(QStringLiteral("%D"), day);
    text.replace(QStringLiteral("%y"), QString::number(value.year()));
    text.replace(QStringLiteral("%m"), QString::number(value.month()));
    text.replace(QStringLiteral("%d"), QString::number(value.day()));
    return text;
}

QString WeekdayName(int weekday, bool withPrefix)
{
    const QString name = CalendarNames::Weekday(weekday);
    if (name.isEmpty() || !withPrefix) {
        return name;
    }
    return QStringLiteral("星期") + name;
}

QString LunarDayLabel(int year, int month, int day)
{
    LunarDate lunar;
    if (const std::optional<DateTime> date = DateTime::fromValidParts(year, month, day)) {
        // A day that cannot be converted leaves the all-zero LunarDate. Its day 0 skips the month
        // branch below and reaches ShortDay(0), which is 零.
        lunar = SolarToLunar(*date).value_or(LunarDate{});
    }
    // The first day of a month shows the month instead of 初一, so a month grid tells where each
    // lunar month begins.
    if (lunar.day == 1) {
        const QString name = CalendarNames::ShortMonth(lunar.month) + u'月';
        return lunar.leap ? u'闰' + name : name;
    }
    return CalendarNames::ShortDay(lunar.day);
}

// Each source is asked only while the label is still empty, so the order of the calls is the order
// of precedence. LunarDayLabel comes last because it has a text even for unconvertible days.
QString DayCellLabel(int year, int month, int day)
{
    QString label = SolarFestivalName(year, month, day);
    if (label.isEmpty()) {
        label = LunarFestivalName(year, month, day);
    }
    if (label.isEmpty()) {
        label = SolarTermLabel(year, month, day);
    }
    if (label.isEmpty()) {
        label = LunarDayLabel(year, month, day);
    }
    return label;
}

} // namespace tavrin::LunarCalendar
