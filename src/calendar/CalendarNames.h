#pragma once

#include <QString>

namespace tavrin::CalendarNames {

// The Chinese names the calendar texts are made of. Numbers outside a table's range give
// the empty text.

// Solar terms 1..24, 小寒 first.
QString SolarTerm(int number);
// Heavenly stems 1..10 (甲..癸), earthly branches 1..12 (子..亥) and their animals (鼠..猪).
QString Stem(int number);
QString Branch(int number);
QString Zodiac(int branch);

// Long names: 正月..十月, 冬月, 腊月 with "闰" before a leap month; 初一..初十, 十一..十九,
// 廿十, 廿一..廿九, 三十.
QString LongMonth(int month, bool leap);
QString LongDay(int day);

// Short names for day-cell labels: month numerals 零, 一..十二 and day names 零, 初一..三十.
QString ShortMonth(int month);
QString ShortDay(int day);

// 日 for 1 (Sunday), 一..六 for 2..7.
QString Weekday(int weekday);

} // namespace tavrin::CalendarNames
