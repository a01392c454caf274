#pragma once

#include "base/DateFields.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tavrin {

// The mode panel on show; one at a time.
enum class ModePanel { None, Weekdays, Monthly, Yearly, Cyclic, LunarOnce, LunarMonthly, LunarYearly };
// The task panel on show: the advance notice for "提醒", the shutdown delay for the system actions.
enum class TaskPanel { None, Advance, ShutdownDelay };

// Everything the reminder editor shows, as texts and switches: what the window draws and what
// the rules and the save read. The window copies typed texts in and redraws from it.
struct EditorForm
{
    DateFields startDate;
    TimeFields startTime;
    DateFields endDate;
    TimeFields endTime;
    QString dateLabel;
    QString timeLabel;
    bool endDateShown = false;
    bool endTimeShown = false;
    bool dateBoxesEnabled = true;

    QString mode;
    QString task;
    QString type;
    QStringList typeList;
    QString closeAfter; // seconds after which the pop-up closes itself
    bool noPopup = false;
    bool forced = false;

    QString title;
    QString content;
    QString music;
    QString program;
    QString web;

    ModePanel modePanel = ModePanel::None;
    TaskPanel taskPanel = TaskPanel::None;

    // Sunday first, as the weekday numbers 1 … 7 run.
    std::array<bool, 7> weekdays{};
    QString monthlyDay;
    QString yearlyMonth;
    QString yearlyDay;
    QStringList yearlyDayList;
    QString repeatTime;
    QString repeatUnit;
    QString repeatCount;
    QString repeatCountUnit;

    QString lunarYear;
    QString lunarMonth;
    QString lunarDay;
    QStringList lunarYearList;
    QStringList lunarMonthList;
    QStringList lunarDayList;
    QString lunarMonthlyDay;
    QStringList lunarMonthlyDayList;
    QString lunarYearlyMonth;
    QString lunarYearlyDay;
    QStringList lunarYearlyDayList;

    QString advance;
    QString advanceUnit;
    QString shutdownDelay;

    bool weekday(int number) const { return weekdays[static_cast<std::size_t>(number - 1)]; }
    void setWeekday(int number, bool ticked) { weekdays[static_cast<std::size_t>(number - 1)] = ticked; }

    friend bool operator==(const EditorForm&, const EditorForm&) = default;
};

} // namespace tavrin
