/*
 * Turns calendar numbers into Chinese words by position in constant tables. Names of one character
 * are cut out of a string by CharacterAt, which counts from 1; longer names come from arrays
 * through EntryAt, which counts from 0. Both answer the empty text outside their table, so callers
 * may pass unchecked numbers.
 */
#include "CalendarNames.h"

#include <array>
#include <string_view>

namespace tavrin::CalendarNames {

namespace {

using Names = std::u16string_view;

constexpr std::array<Names, 24> SolarTerms = {
    u"小寒", u"大寒", u"立春", u"雨水", u"惊蛰", u"春分", u"清明", u"谷雨",
    u"立夏", u"小满", u"芒种", u"夏至", u"小暑", u"大暑", u"立秋", u"处暑",
    u"白露", u"秋分", u"寒露", u"霜降", u"立冬", u"小雪", u"大雪", u"冬至",
};

constexpr Names Stems = u"甲乙丙丁戊己庚辛壬癸";
constexpr Names Branches = u"子丑寅卯辰巳午未申酉戌亥";
constexpr Names Animals = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr Names MonthCharacters = u"正二三四五六七八九十";
constexpr Names DayPrefixes = u"初十廿三";
constexpr Names Digits = u"一二三四五六七八九十";

// Entry 0 is a real name, so month n sits at index n without a shift, and number 0 gives 零 rather
// than the empty text.
constexpr std::array<Names, 13> ShortMonths = {
    u"零", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十", u"十一", u"十二",
};

constexpr std::array<Names, 31> ShortDays = {
    u"零",
    u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"廿十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十",
};

QString FromView(Names text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The character at 1-based position n of a name string, or the empty text.
QString CharacterAt(Names text, int n)
{
    // The test against 1 comes first: a negative n cast to size_t would become a huge number.
    if (n < 1 || static_cast<size_t>(n) > text.size()) {
        return {};
    }
    return FromView(text.substr(static_cast<size_t>(n - 1), 1));
}

template <size_t N>
QString EntryAt(const std::array<Names, N>& table, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= N) {
        return {};
    }
    return FromView(table[static_cast<size_t>(index)]);
}

} // namespace

QString SolarTerm(int number)
{
    // Term 1 is entry 0. Testing before subtracting also keeps the lowest int from overflowing.
    return number < 1 ? QString() : EntryAt(SolarTerms, number - 1);
}

QString Stem(int number)
{
    return CharacterAt(Stems, number);
}

QString Branch(int number)
{
    return CharacterAt(Branches, number);
}

QString Zodiac(int branch)
{
    return CharacterAt(Animals, branch);
}

QString LongMonth(int month, bool leap)
{
    QString name;
    if (month >= 1 && month <= 10) {
        name = CharacterAt(MonthCharacters, month) + u'月';
    } else if (month == 11) {
        name = QStringLiteral("冬月");
    } else if (month == 12) {
        name = QStringLiteral("腊月");
    } else {
        // Returning here, before the leap prefix is added, keeps a bare 闰 from being given for a
        // month that does not exist.
        return {};
    }
    return leap ? u'闰' + name : name;
}

QString LongDay(int day)
{
    if (day < 1 || day > 30) {
        return {};
    }
    // 初 for 1..10, 十 for 11..19, 廿 for 20..29, 三 for 30; then the digit, with 十
    // for the round days (初十, 廿十, 三十).
    const int prefix = day == 10 ? 1 : day / 10 + 1;
    // Day 20 gives prefix 3 and digit 10, hence 廿十. Day 10 needs its special prefix above: 10 / 10
    // + 1 is 2 and would read 十十.
    const int digit = day % 10 == 0 ? 10 : day % 10;
    return CharacterAt(DayPrefixes, prefix) + CharacterAt(Digits, digit);
}

QString ShortMonth(int month)
{
    return EntryAt(ShortMonths, month);
}

QString ShortDay(int day)
{
    return EntryAt(ShortDays, day);
}

QString Weekday(int weekday)
{
    if (weekday == 1) {
        return QStringLiteral("日");
    }
    // Weekdays run one ahead of their numerals because Sunday is 1: weekday 7 takes digit 6, 六.
    return weekday >= 2 && weekday <= 7 ? CharacterAt(Digits, weekday - 1) : QString();
}

} // namespace tavrin::CalendarNames
