#pragma once

#include "LunarDate.h"

#include "base/DateTime.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tavrin::LunarCalendar {

// Conversions cover Gregorian 1901-02-19 .. 2048-12-31, i.e. lunar 1901 正月初一 ..
// 2048 冬月廿七. Month-size and leap-month queries accept lunar years 1901..2049.
// Everything here is a pure function over built-in tables.

// The lunar date of the value's calendar day (its time is ignored); empty outside the range.
std::optional<LunarDate> SolarToLunar(DateTime date);
// The Gregorian day (at 00:00:00) of a lunar date. A leap flag on a month that is not the
// year's leap month is ignored. Empty for a day that does not exist in that month or lies
// outside the range.
std::optional<DateTime> LunarToSolar(const LunarDate& date);

// 30 or 29; 0 for a year outside 1901..2049, a month outside 1..12, or a leap flag on a
// month that is not the year's leap month.
int LunarMonthDays(int year, int month, bool leap);
// 0 (no leap month) or 1..12; LeapMonthUnknown for a year outside 1901..2049.
inline constexpr int LeapMonthUnknown = 65535;
int LeapMonthOf(int year);

// The name of the solar term that falls on the Gregorian day of a lunar date, or the empty text.
QString SolarTermOf(const LunarDate& date);

// Replaces %Y (stem-branch year), %S (zodiac animal), %M (lunar month), %D (lunar day),
// %y, %m, %d (Gregorian year, month, day without leading zeros). An empty pattern means
// DefaultLunarPattern. Outside the conversion range the lunar parts are empty.
inline constexpr QStringView DefaultLunarPattern = u"%Y年(%S)%M%D %y-%m-%d";
QString FormatLunar(DateTime value, QStringView pattern);

// 日, 一..六 for weekdays 1 (Sunday)..7; with the prefix "星期" before it. Empty outside 1..7.
QString WeekdayName(int weekday, bool withPrefix);

// Festival and label texts for a Gregorian day; the empty text when there is none.
QString SolarFestivalName(int year, int month, int day);
QString LunarFestivalName(int year, int month, int day);
// Only looked up on the days of each month where a term usually falls.
QString SolarTermLabel(int year, int month, int day);
// 初二..三十 for most days; the month (六月, 闰二月, 十一月) on the first day of a month;
// 零 when the day cannot be converted.
QString LunarDayLabel(int year, int month, int day);
// What a month grid prints under the day number: the first of solar festival, lunar
// festival and solar term that exists, else the lunar day label.
QString DayCellLabel(int year, int month, int day);

} // namespace tavrin::LunarCalendar
