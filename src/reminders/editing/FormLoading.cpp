/*
 * Translates a stored record's codes and columns into the editor's texts and switches.
 * LoadRecordIntoForm() runs LoadDates() first and LoadModePanel() later, and that order matters:
 * the second reads the date label the first has set and may then lock the date boxes. Panel fields
 * that belong to other modes keep what the form held before, apart from the repeat fields. The two
 * weekday functions convert between tick boxes and the stored list.
 */
#include "FormLoading.h"

#include "EditorTexts.h"

#include "calendar/LunarCalendar.h"
#include "reminders/engine/ReminderNames.h"
#include "reminders/engine/ReminderRecord.h"

namespace tavrin {

namespace {

using namespace EditorTexts;

QString LoadedAdvanceUnit(int32_t code)
{
    switch (code) {
    case TimeUnit::Minute:
        return QStringLiteral("分");
    case TimeUnit::Hour:
        return QStringLiteral("时");
    // Any code other than minute and hour is shown as days.
    default:
        return QStringLiteral("天");
    }
}

// A stored leap flag counts only when the year has that leap month.
bool IsLeap(const ReminderRecord& record, int month)
{
    // In 2023, which has a leap second month, a flag of 1 makes month 2 leap but not month 3.
    return record.nlry == 1 && LunarCalendar::LeapMonthOf(record.nlyear) == month;
}

int LunarDays(int year, int month, bool leap)
{
    const int days = LunarCalendar::LunarMonthDays(year, month, leap);
    // Where the calendar gives no length, 30 is used, the most a lunar month can have, so the list
    // lacks no possible day.
    return days > 0 ? days : 30;
}

void LoadDates(const ReminderRecord& record, EditorForm& form, DateTime now)
{
    form.startDate = DateFieldsOf(record.ksdate);
    form.startTime = TimeFieldsOf(record.ksdate);
    form.endDate = DateFieldsOf(record.jsdate);
    form.endTime = TimeFieldsOf(record.jstime);
    NormaliseDate(form.startDate, now);
    NormaliseDate(form.endDate, now);
    NormaliseTime(form.startTime, now);
    NormaliseTime(form.endTime, now);

    const bool range = record.ksdate != record.jsdate;
    // A minute cycle from 08:00 to 17:00 on one day has two different values but a single date, so
    // the end date stays hidden. The test goes by the cycle unit, whatever the mode is.
    const bool minuteWindowOnOneDay
        = record.cfdw == CycleUnit::Minute && record.ksdate.datePart() == record.jsdate.datePart();
    form.endDateShown = range && !minuteWindowOnOneDay;
    form.dateLabel = (form.endDateShown ? StartDate : RemindDate).toString();
    form.dateBoxesEnabled = true;

    // Below 1 there is no countdown, and the clock times read above stay.
    if (record.djsj < 1) {
        form.endTimeShown = record.kstime != record.jstime;
        form.timeLabel = (form.endTimeShown ? StartTime : RemindTime).toString();
        return;
    }
    // The countdown's seconds replace the start time: 3725 splits into 1 hour, 2 minutes and 5
    // seconds.
    form.startTime = { TwoDigits(record.djsj / 3600), TwoDigits(record.djsj % 3600 / 60), TwoDigits(record.djsj % 60) };
    form.timeLabel = CountdownTime.toString();
    // Overrides the range found above: a countdown shows neither end field and locks the date
    // boxes.
    form.endDateShown = false;
    form.endTimeShown = false;
    form.dateBoxesEnabled = false;
}

void LoadModePanel(const ReminderRecord& record, EditorForm& form)
{
    form.modePanel = ModePanel::None;
    switch (record.txfs) {
    case ReminderKind::Daily:
        form.modePanel = ModePanel::Weekdays;
        // The daily mode stores the weekdays to leave out, so the ticks are the reverse of the
        // list: "1-7" ticks 2 to 6, and an empty list ticks all seven.
        for (int day = 1; day <= 7; ++day)
            form.setWeekday(day, !WeekdayListHas(record.notxweek, day));
        break;
    case ReminderKind::Weekly:
        form.modePanel = ModePanel::Weekdays;
        // The weekly mode stores the weekdays it runs on, so here a listed day is a ticked one.
        for (int day = 1; day <= 7; ++day)
            form.setWeekday(day, WeekdayListHas(record.txweek, day));
        break;
    case ReminderKind::Monthly:
        form.modePanel = ModePanel::Monthly;
        form.monthlyDay = record.txdays;
        break;
    case ReminderKind::Yearly:
        form.modePanel = ModePanel::Yearly;
        form.yearlyMonth = record.txmonth;
        form.yearlyDay = record.txdays;
        // The number of days follows the year and month of ksdate: 29 for February 2024.
        form.yearlyDayList = NumberItems(DateTime::daysInMonth(record.ksdate.year(), record.ksdate.month()));
        break;
    case ReminderKind::Cyclic:
        form.modePanel = ModePanel::Cyclic;
        form.repeatTime = QString::number(record.cfsj);
        form.repeatUnit = CycleUnitName(record.cfdw);
        break;
    case ReminderKind::LunarOnce: {
        form.modePanel = ModePanel::LunarOnce;
        const int month = record.txmonth.toInt();
        const bool leap = IsLeap(record, month);
        form.lunarYear = QString::number(record.nlyear);
        form.lunarMonth = LunarMonthText(month, leap);
        form.lunarDay = LunarDayText(record.txdays.toInt());
        form.lunarMonthList = LunarMonthItems();
        // The leap flag matters for the length too, since a leap month and the plain month of the
        // same number can differ by a day.
        form.lunarDayList = LunarDayItems(LunarDays(record.nlyear, month, leap));
        break;
    }
    case ReminderKind::LunarMonthly:
        form.modePanel = ModePanel::LunarMonthly;
        form.lunarMonthlyDay = LunarDayText(record.txdays.toInt());
        break;
    case ReminderKind::LunarYearly: {
        form.modePanel = ModePanel::LunarYearly;
        const int month = record.txmonth.toInt();
        const bool leap = IsLeap(record, month);
        form.lunarYearlyMonth = LunarMonthText(month, leap);
        form.lunarYearlyDay = LunarDayText(record.txdays.toInt());
        form.lunarYearlyDayList = LunarDayItems(LunarDays(record.nlyear, month, leap));
        break;
    }
    default:
        break;
    }
    // In the modes other than these two, a single date locks the date boxes. A range carries the
    // StartDate label instead and leaves them as LoadDates() set them.
    const bool fixedDate = record.txfs == ReminderKind::Once || record.txfs == ReminderKind::Cyclic;
    if (!fixedDate && form.dateLabel == RemindDate)
        form.dateBoxesEnabled = false;
}

} // namespace

// Lists the days whose tick equals the argument, which serves both stored forms: with Monday and
// Wednesday ticked, true gives "2-4" and false gives "1-3-5-6-7".
QString WeekdayListText(const EditorForm& form, bool ticked)
{
    QStringList days;
    for (int day = 1; day <= 7; ++day) {
        if (form.weekday(day) == ticked)
            days.append(QString::number(day));
    }
    return days.join(u'-');
}

bool WeekdayListHas(const QString& list, int weekday)
{
    // Whole parts are compared, so "12" would match neither 1 nor 2, and stray dashes are skipped.
    const QStringList parts = list.split(u'-', Qt::SkipEmptyParts);
    return parts.contains(QString::number(weekday));
}

void LoadRecordIntoForm(const ReminderRecord& record, EditorForm& form, DateTime now)
{
    LoadDates(record, form, now);
    // Only a stored 1 switches this and the next field on.
    form.forced = record.qzzx == 1;
    form.noPopup = record.txdz == 1;
    form.mode = KindName(record.txfs);
    form.task = TaskName(record.txrw);
    form.type = record.txlx;
    form.title = record.txbt;
    form.content = record.txnr;
    form.music = record.txyy;
    form.program = record.txcx;
    form.web = record.txwy;
    form.advance = QString::number(record.tqsj);
    form.advanceUnit = LoadedAdvanceUnit(record.tqdw);
    // Filled in every mode, so that no repeat values of an earlier reminder remain in the form.
    form.repeatTime = QString::number(record.cfsj);
    form.repeatUnit = CycleUnitName(record.cfdw);
    form.repeatCount = QString::number(record.cfcs);
    form.repeatCountUnit = CountModeName(record.cfcsdw);
    form.closeAfter = QString::number(record.gbcksj);
    form.shutdownDelay = QString::number(record.gjys);
    LoadModePanel(record, form);

    // The second test maps form.task back to its code, so the task text must be set before this
    // point.
    if (record.txrw == ReminderTask::Remind)
        form.taskPanel = TaskPanel::Advance;
    else if (IsShutdownTask(form.task))
        form.taskPanel = TaskPanel::ShutdownDelay;
    else
        form.taskPanel = TaskPanel::None;
}

} // namespace tavrin
