/*
 * Builds the texts the editor offers and turns chosen texts back into numbers. The way back
 * compares a text with each name the way out would produce, so both directions share one source
 * and an unknown text gives 0. A lunar month needs two questions, LunarMonthNumber() and
 * IsLeapMonthText(), since the number alone does not tell a leap month from the plain one.
 */
#include "EditorTexts.h"

#include "base/ByteText.h"
#include "calendar/CalendarNames.h"
#include "reminders/engine/ReminderNames.h"
#include "reminders/engine/ReminderRecord.h"

namespace tavrin::EditorTexts {

namespace {

QStringList Items(std::initializer_list<QStringView> items)
{
    QStringList list;
    for (QStringView item : items)
        list.append(item.toString());
    return list;
}

} // namespace

QStringList ModeItems()
{
    QStringList list;
    // Relies on the kinds being consecutive numbers; the list follows their order.
    for (int32_t kind = ReminderKind::Once; kind <= ReminderKind::LunarYearly; ++kind)
        list.append(KindName(kind));
    return list;
}

QStringList TaskItems()
{
    QStringList list;
    for (int32_t task = ReminderTask::Remind; task <= ReminderTask::LockComputer; ++task)
        list.append(TaskName(task));
    return list;
}

QStringList TimeLabelItems()
{
    return Items({ RemindTimeItem, CountdownItem });
}

QStringList DateLabelItems()
{
    return Items({ RemindDateItem });
}

QStringList RepeatUnitItems()
{
    return { CycleUnitName(CycleUnit::Minute), CycleUnitName(CycleUnit::MinuteFromLoad) };
}

QStringList RepeatCountUnitItems()
{
    return { CountModeName(CountMode::InMemory), CountModeName(CountMode::Stored) };
}

QStringList AdvanceUnitItems()
{
    return Items({ u"分", u"时", u"天" });
}

QString WeekdayLabel(int weekday)
{
    return CalendarNames::Weekday(weekday);
}

QStringList NumberItems(int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list.append(QString::number(i));
    return list;
}

QString ForcedContent(QStringView task)
{
    if (!IsShutdownTask(task))
        return {};
    const QString name = task.toString();
    // The task's name goes in twice, before the bracket and again inside it.
    return name + QStringLiteral("(不等待其它程序结束，直接") + name + QStringLiteral("！）");
}

bool IsShutdownTask(QStringView task)
{
    const int32_t code = TaskCode(task);
    // LockComputer is left out, so it gets no forced content and no shutdown delay panel.
    return code == ReminderTask::ShutDown || code == ReminderTask::Restart || code == ReminderTask::LogOff;
}

QString LunarMonthText(int month, bool leap)
{
    const QString name = CalendarNames::ShortMonth(month);
    return leap ? name + LeapSuffix.toString() : name;
}

int LunarMonthNumber(QStringView text)
{
    // Only the local view is shortened, so "四[闰月]" is compared as "四" and gives 4.
    if (text.endsWith(LeapSuffix))
        text.chop(LeapSuffix.size());
    for (int month = 1; month <= 12; ++month) {
        if (text == CalendarNames::ShortMonth(month))
            return month;
    }
    return 0;
}

bool IsLeapMonthText(QStringView text)
{
    // Only the length is tested, not the suffix, so the answer has a meaning for month texts
    // alone.
    return ByteLength(text) > 7;
}

QString LunarDayText(int day)
{
    // Loading relies on the empty result: a stored day that is not a number arrives here as 0.
    return day >= 1 && day <= 30 ? CalendarNames::LongDay(day) : QString();
}

int LunarDayNumber(QStringView text)
{
    for (int day = 1; day <= 30; ++day) {
        if (text == CalendarNames::LongDay(day))
            return day;
    }
    return 0;
}

QStringList LunarMonthItems()
{
    QStringList list;
    // Plain months only, because which month is doubled depends on the year, and none is given
    // here.
    for (int month = 1; month <= 12; ++month)
        list.append(LunarMonthText(month, false));
    return list;
}

QStringList LunarDayItems(int days)
{
    QStringList list;
    // A count above 30 would add empty items, as LunarDayText() has no text for them.
    for (int day = 1; day <= days; ++day)
        list.append(LunarDayText(day));
    return list;
}

} // namespace tavrin::EditorTexts
