#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tavrin::EditorTexts {

// The labels that decide how the start date and time are read.
inline constexpr QStringView RemindDate = u"提醒日期：";
inline constexpr QStringView StartDate = u"开始日期：";
inline constexpr QStringView RemindTime = u"提醒时间：";
inline constexpr QStringView StartTime = u"开始时间：";
inline constexpr QStringView CountdownTime = u"倒计时间：";

// The items of the two label lists (a loaded reminder can also carry "开始日期" and "开始时间").
inline constexpr QStringView RemindDateItem = u"提醒日期";
inline constexpr QStringView StartDateItem = u"开始日期";
inline constexpr QStringView RemindTimeItem = u"提醒时间";
inline constexpr QStringView StartTimeItem = u"开始时间";
inline constexpr QStringView CountdownItem = u"倒计时间";

inline constexpr QStringView DefaultType = u"普通提醒";
inline constexpr QStringView LeapSuffix = u"[闰月]";

QStringList ModeItems();
QStringList TaskItems();
QStringList TimeLabelItems();
QStringList DateLabelItems();
QStringList RepeatUnitItems();
QStringList RepeatCountUnitItems();
QStringList AdvanceUnitItems();
// The weekday tick boxes' labels: "日" for 1 (Sunday), "一" … "六" for 2 … 7.
QString WeekdayLabel(int weekday);
// "1" … "n".
QStringList NumberItems(int n);

// The forced and the plain content of a system-action task; empty for the other tasks.
QString ForcedContent(QStringView task);
bool IsShutdownTask(QStringView task);

// Lunar month texts: "一" … "十二", a leap month with "[闰月]" after it.
QString LunarMonthText(int month, bool leap);
// The month number of a month text (0 when it is none) and whether it names a leap month
// (a text longer than 7 bytes does).
int LunarMonthNumber(QStringView text);
bool IsLeapMonthText(QStringView text);
// "初一" … "三十", and back (0 when it is none).
QString LunarDayText(int day);
int LunarDayNumber(QStringView text);
QStringList LunarMonthItems();
QStringList LunarDayItems(int days);

} // namespace tavrin::EditorTexts
