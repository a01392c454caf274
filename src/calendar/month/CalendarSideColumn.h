#pragma once

#include <QString>

namespace tavrin {

struct ShownMonth;

// The texts beside a month grid describing the chosen day: "2009年8月", "11", "星期二",
// "农历 己丑牛年六月廿一" and "3 条提醒".
struct CalendarSideColumn
{
    QString yearMonth;
    QString day;
    QString weekday;
    QString lunar;
    QString reminderCount;

    static CalendarSideColumn For(const ShownMonth& shown, int chosenDay, int reminderCount);
};

} // namespace tavrin
