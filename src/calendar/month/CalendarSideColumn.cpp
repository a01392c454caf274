/*
 * Formats a shown month, a day and a reminder count into the side texts. The day must already lie
 * within that month, which ShownMonth::ChosenDay() ensures by clamping; nothing here adjusts it.
 */
#include "CalendarSideColumn.h"

#include "ShownMonth.h"

#include "base/DateTime.h"
#include "calendar/LunarCalendar.h"

namespace tavrin {

CalendarSideColumn CalendarSideColumn::For(const ShownMonth& shown, int chosenDay, int reminderCount)
{
    const DateTime date = DateTime::fromParts(shown.year, shown.month, chosenDay);
    CalendarSideColumn column;
    column.yearMonth = QStringLiteral("%1年%2月").arg(shown.year).arg(shown.month);
    column.day = QString::number(chosenDay);
    column.weekday = LunarCalendar::WeekdayName(date.weekday(), true);
    column.lunar = QStringLiteral("农历 ") + LunarCalendar::FormatLunar(date, u"%Y%S年%M%D");
    column.reminderCount = QString::number(reminderCount) + QStringLiteral(" 条提醒");
    return column;
}

} // namespace tavrin
