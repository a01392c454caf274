/*
 * Turns the editor's form into a reminder record in stages: the boxes are checked as typed, then
 * normalised and combined into moments, and last the record's columns are filled. The first stage
 * that refuses ends the build, and its message comes back without a record. The form is edited in
 * place along the way, so normalised boxes stay changed even when the date rules refuse
 * afterwards. The mode code has to be in the record before the mode's own columns are written,
 * because that code selects them.
 */
#include "RecordBuilding.h"

#include "EditorTexts.h"
#include "FormLoading.h"

#include "base/ByteText.h"
#include "reminders/engine/CycleIntervalLimit.h"
#include "reminders/engine/ReminderNames.h"

namespace tavrin {

namespace {

using namespace EditorTexts;

// The longest default title, in bytes.
constexpr int DefaultTitleBytes = 82;

bool AnyEmpty(const DateFields& date)
{
    return date.year.isEmpty() || date.month.isEmpty() || date.day.isEmpty();
}

// What the date and time boxes amount to under the current labels. BuildRecord copies start into
// ksdate and kstime, end into jsdate and windowEnd into jstime.
struct Moments
{
    DateTime start;
    DateTime end;
    DateTime windowEnd; // jstime
    // In seconds; stays 0 unless the time label is the countdown.
    int32_t countdown = 0;
};

// Nothing with an empty refusal means that the boxes form no moment, and BuildRecord then supplies
// the general failure text. Nothing with a filled refusal means that a rule on the order of dates
// or times was broken.
std::optional<Moments> ComputeMoments(EditorForm& form, DateTime now, QString& refusal)
{
    NormaliseDate(form.startDate, now);
    NormaliseTime(form.startTime, now);
    NormaliseDate(form.endDate, now);
    NormaliseTime(form.endTime, now);

    const bool timeWindow = form.timeLabel == StartTime;
    // The start, the end date at the start time, and the end date at the end time. All three must
    // exist, whichever labels are set.
    const auto s0 = MomentOf(form.startDate, form.startTime);
    const auto e0 = MomentOf(form.endDate, form.startTime);
    const auto e1 = MomentOf(form.endDate, form.endTime);
    if (!s0 || !e0 || !e1)
        return std::nullopt;

    Moments moments;
    if (form.dateLabel == StartDate) {
        // Equal days are refused: 1 May to 1 May fails, 1 May to 2 May passes. A time window
        // compares the days alone, since the order of its times is checked further down.
        if (timeWindow ? s0->datePart() >= e0->datePart() : *s0 >= *e0) {
            refusal = QStringLiteral("结束日期 必须大于 开始日期！");
            return std::nullopt;
        }
        moments.end = timeWindow ? *e1 : *e0;
    } else if (timeWindow) {
        // A window without a date range lies within one day, so the end date follows the start
        // date. The start date and the end time have each formed a moment above, which the
        // dereference relies on.
        form.endDate = form.startDate;
        moments.end = *MomentOf(form.endDate, form.endTime);
    } else {
        moments.end = *s0;
    }

    if (timeWindow) {
        // After a date range this holds no surprise, as the end already lies on a later day. It
        // decides for a window within one day, where 09:00 to 09:00 is refused.
        if (*s0 >= moments.end) {
            refusal = QStringLiteral("结束时间 必须大于 开始时间！");
            return std::nullopt;
        }
        moments.start = *s0;
        moments.windowEnd = *MomentOf(form.endDate, form.endTime);
    } else if (form.timeLabel == CountdownTime) {
        // The time boxes hold a duration here: 1, 30 and 15 give 3600 + 1800 + 15 = 5415 seconds,
        // counted from the moment of saving. The end worked out from the date boxes is replaced.
        moments.countdown = BoxNumber(form.startTime.hour) * 3600 + BoxNumber(form.startTime.minute) * 60
            + BoxNumber(form.startTime.second);
        moments.start = now.addSeconds(moments.countdown);
        moments.end = moments.windowEnd = moments.start;
    } else {
        moments.start = moments.windowEnd = *s0;
    }
    return moments;
}

void DefaultTitleAndContent(EditorForm& form)
{
    // A title alone is copied into the content; with neither, the content becomes the mode text
    // plus 提醒. This must come first, because an empty title is then cut from the content just
    // settled.
    if (!form.title.isEmpty() && form.content.isEmpty())
        form.content = form.title;
    else if (form.content.isEmpty())
        form.content = form.mode + QStringLiteral("提醒");
    if (form.title.isEmpty())
        form.title = CutToBytes(form.content, DefaultTitleBytes);
}

// Expects r.txfs to be set already. Columns belonging to other modes are not cleared, so they keep
// what the working record brought along.
void SetModeColumns(const EditorForm& form, ReminderRecord& r)
{
    switch (r.txfs) {
    case ReminderKind::Daily:
        r.notxweek = WeekdayListText(form, false);
        break;
    case ReminderKind::Weekly:
        r.txweek = WeekdayListText(form, true);
        break;
    case ReminderKind::Monthly:
        r.txdays = form.monthlyDay;
        break;
    case ReminderKind::Yearly:
        r.txmonth = form.yearlyMonth;
        r.txdays = form.yearlyDay;
        break;
    case ReminderKind::LunarOnce:
        r.txmonth = QString::number(LunarMonthNumber(form.lunarMonth));
        r.txdays = QString::number(LunarDayNumber(form.lunarDay));
        r.nlyear = BoxNumber(form.lunarYear);
        r.nlry = IsLeapMonthText(form.lunarMonth) ? 1 : 0;
        break;
    case ReminderKind::LunarMonthly:
        r.txdays = QString::number(LunarDayNumber(form.lunarMonthlyDay));
        break;
    case ReminderKind::LunarYearly:
        r.txmonth = QString::number(LunarMonthNumber(form.lunarYearlyMonth));
        r.txdays = QString::number(LunarDayNumber(form.lunarYearlyDay));
        // The year comes from the start date box, as this mode has no year pick of its own.
        r.nlyear = BoxNumber(form.startDate.year);
        r.nlry = IsLeapMonthText(form.lunarYearlyMonth) ? 1 : 0;
        break;
    default:
        break;
    }
}

} // namespace

QString FirstMissingField(const EditorForm& form)
{
    struct Check
    {
        bool missing;
        const char16_t* message;
    };
    const QString& mode = form.mode;
    const bool cyclic = mode == KindName(ReminderKind::Cyclic);
    const bool yearly = mode == KindName(ReminderKind::Yearly);
    const bool lunarOnce = mode == KindName(ReminderKind::LunarOnce);
    const bool lunarYearly = mode == KindName(ReminderKind::LunarYearly);
    // The order of the rows is the order in which messages appear, as the first missing field
    // wins. Rows tied to a mode count only in that mode. An empty repeat time is listed before the
    // check for zero, so it gets its own message.
    const Check checks[] = {
        { form.startDate.year.isEmpty(), u"提醒输入 年份" },
        { form.startDate.month.isEmpty(), u"提醒输入 月份" },
        { form.startDate.day.isEmpty(), u"提醒输入 日" },
        { form.startTime.hour.isEmpty(), u"请输入 小时" },
        { form.startTime.minute.isEmpty(), u"请输入 分钟" },
        { form.startTime.second.isEmpty(), u"请输入 秒" },
        { form.endDateShown && AnyEmpty(form.endDate), u"提醒输入 年份" },
        { mode.isEmpty(), u"请选择 提醒方式" },
        { form.task.isEmpty(), u"请选择 提醒任务" },
        { form.type.isEmpty(), u"请输入提醒类型！" },
        { mode == KindName(ReminderKind::Monthly) && form.monthlyDay.isEmpty(), u"请选择 提醒日" },
        { yearly && form.yearlyMonth.isEmpty(), u"请选择 提醒月份" },
        { yearly && form.yearlyDay.isEmpty(), u"请选择 提醒日" },
        { cyclic && form.repeatTime.isEmpty(), u"请输入 重复时间" },
        { cyclic && form.repeatUnit.isEmpty(), u"重复单位 不能为空，请重新选择 重复单位！" },
        { lunarOnce && form.lunarYear.isEmpty(), u"请选择 农历年份" },
        { lunarOnce && form.lunarMonth.isEmpty(), u"请选择 农历月份" },
        { lunarOnce && form.lunarDay.isEmpty(), u"请选择 农历日" },
        { mode == KindName(ReminderKind::LunarMonthly) && form.lunarMonthlyDay.isEmpty(), u"请选择 农历日" },
        { lunarYearly && form.lunarYearlyMonth.isEmpty(), u"请选择 农历月份" },
        { lunarYearly && form.lunarYearlyDay.isEmpty(), u"请选择 农历日" },
        { cyclic && BoxNumber(form.repeatTime) <= 0, u"重复时间必须大于0！" },
    };
    for (const Check& check : checks) {
        if (check.missing)
            return QString::fromUtf16(check.message);
    }
    // The limit's answer is passed on as it is; an empty text lets the save continue.
    if (cyclic)
        return CycleIntervalRefusal(BoxNumber(form.repeatTime), CycleUnitCode(form.repeatUnit));
    return {};
}

BuiltRecord BuildRecord(EditorForm& form, ReminderRecord working, DateTime now)
{
    if (QString refusal = FirstMissingField(form); !refusal.isEmpty())
        return { std::nullopt, refusal };

    QString refusal;
    const auto moments = ComputeMoments(form, now, refusal);
    if (!moments)
        return { std::nullopt, refusal.isEmpty() ? QStringLiteral("保存提醒失败!") : refusal };
    // Runs only once the moments are accepted, so a refused save leaves title and content as
    // typed.
    DefaultTitleAndContent(form);

    // The parameter is a copy, so the caller's working record does not change.
    ReminderRecord& r = working;
    r.ksdate = r.kstime = moments->start;
    r.jsdate = moments->end;
    r.jstime = moments->windowEnd;
    r.djsj = moments->countdown;
    r.txfs = KindCode(form.mode);
    r.txrw = TaskCode(form.task);
    r.cfsj = BoxNumber(form.repeatTime);
    r.cfdw = CycleUnitCode(form.repeatUnit);
    // This unit runs from the present moment, whatever the boxes say. The override has to stand
    // before txdate is taken from ksdate.
    if (r.txfs == ReminderKind::Cyclic && r.cfdw == CycleUnit::MinuteFromLoad)
        r.ksdate = r.jsdate = r.kstime = r.jstime = now;
    r.txdate = r.ksdate;
    r.tqsj = BoxNumber(form.advance);
    r.tqdw = AdvanceUnitCode(form.advanceUnit);
    SetModeColumns(form, r);
    r.txlx = form.type;
    r.txbt = form.title;
    r.txnr = form.content;
    r.txyy = form.music;
    r.txcx = form.program;
    r.txwy = form.web;
    r.cfcs = BoxNumber(form.repeatCount);
    // These are set to 0 on each save, also when an existing reminder is changed.
    r.cfjs = 0;
    r.cfcsdw = CountModeCode(form.repeatCountUnit);
    r.txzt = 0;
    r.xctx = 0;
    r.gbcksj = BoxNumber(form.closeAfter);
    r.gjys = BoxNumber(form.shutdownDelay);
    r.qzzx = form.forced ? 1 : 0;
    r.txdz = form.noPopup ? 1 : 0;
    return { r, {} };
}

} // namespace tavrin
