#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace tavrin {

// The names the user sees for the codes of a reminder, and back.

// "一次" … "农历(每年)"; with shortLunar the lunar kinds read "*一次", "*每月", "*每年".
// An unknown code gives the empty text.
QString KindName(int32_t kind, bool shortLunar = false);
// 0 … 8 for a long kind name; -1 for anything else (the short lunar names included).
int32_t KindCode(QStringView name);

// "提醒", "关机", "注销", "重启", "关闭显示器", "锁定计算机"; empty for an unknown code.
QString TaskName(int32_t task);
// 0 … 5, or -1.
int32_t TaskCode(QStringView name);

// "秒", "分", "时", "天", "周", "月", "年", "号~", "分~"; empty for an unknown code.
QString CycleUnitName(int32_t unit);
// 0 … 8; an unknown name gives 0.
int32_t CycleUnitCode(QStringView name);

// "分" 7, "时" 6, any other name 5 (days).
int32_t AdvanceUnitCode(QStringView name);
// "年", "季", "月", "周", "天", "时", "分", "秒" for 1 … 8; empty otherwise.
QString TimeUnitName(int32_t unit);

// "次~" 1, anything else 0.
int32_t CountModeCode(QStringView name);
// 1 "次~", anything else "次".
QString CountModeName(int32_t mode);

} // namespace tavrin
