/*
 * Applies the reminder editor's rules to one form held in memory. A pick is first checked against
 * the mode, task and labels already chosen; an accepted one updates its own fields, often
 * recalculates the dates, and usually ends by normalising the boxes. Opening resets the form
 * before loading a stored reminder into both the form and the working record, and saving builds a
 * new record from those two. The id held beside them decides whether a save adds or changes.
 * Resetting goes through the same mode rules as a pick, which move the dates to today, so other
 * dates must be written after that step.
 */
#include "ReminderEditing.h"

#include "EditorTexts.h"
#include "FormLoading.h"
#include "LunarPicking.h"
#include "RecordBuilding.h"

#include "base/Clock.h"
#include "calendar/LunarCalendar.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderNames.h"
#include "settings/LiveSettings.h"
#include "settings/SettingKeys.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tavrin {

using namespace EditorTexts;

namespace {

constexpr int DefaultShutdownDelay = 30;

// Falls back to 30, the longest a lunar month gets, when the calendar gives no length. Day lists
// and clamps therefore still have an upper bound.
int DaysOfLunarMonth(int year, int month, bool leap)
{
    const int days = LunarCalendar::LunarMonthDays(year, month, leap);
    return days > 0 ? days : 30;
}

} // namespace

ReminderEditing::ReminderEditing(
    ReminderManager& reminders, LiveSettings& settings, const Clock& clock, MessageSink showMessage)
    : m_reminders(reminders)
    , m_settings(settings)
    , m_clock(clock)
    , m_showMessage(std::move(showMessage))
{
    // Reset reads the clock and the settings, so both members must be bound by now. No calendar
    // selection is set yet, and the form starts on the current date.
    Reset(false);
}

DateTime ReminderEditing::now() const
{
    return m_clock.now();
}

DateTime ReminderEditing::today() const
{
    return now().datePart();
}

void ReminderEditing::message(const char16_t* text) const
{
    if (m_showMessage)
        m_showMessage(QString::fromUtf16(text));
}

bool ReminderEditing::modeIs(int32_t kind) const
{
    return KindCode(m_form.mode) == kind;
}

void ReminderEditing::setStartAndEnd(DateTime date)
{
    // Keeping both dates equal means a hidden end date does not lag behind the start.
    m_form.startDate = m_form.endDate = DateFieldsOf(date);
}

void ReminderEditing::Normalise()
{
    // One clock reading serves all four groups, so they cannot fall on different sides of
    // midnight.
    const DateTime current = now();
    NormaliseDate(m_form.startDate, current);
    NormaliseDate(m_form.endDate, current);
    NormaliseTime(m_form.startTime, current);
    NormaliseTime(m_form.endTime, current);
}

bool ReminderEditing::Open(int32_t id, bool copy)
{
    // Read once per opening and used again by Save, so the reset after an added reminder follows
    // the same choice.
    m_keep = m_settings.Switch(SettingKeys::EditorKeepsSettings);
    // Cleared before anything can fail: if the reminder turns out to be gone, the editor is
    // already set up for adding.
    m_id = 0;
    m_form.typeList = m_reminders.FillTypeList(false);
    Reset(m_keep);
    m_form.lunarYearList = LunarPicking::YearItems(today());
    m_form.lunarMonthlyDayList = LunarDayItems(30);
    if (id <= 0)
        return true;

    // A reminder deleted meanwhile, or one whose row cannot be read, must not turn into a
    // blank new reminder on save.
    const bool cached = m_reminders.FindCached(id) > 0;
    ReminderRecord stored = m_reminders.CopyReminder(id);
    if (!cached || (stored.txnr.isEmpty() && m_reminders.FetchTitle(id).isEmpty())) {
        message(u"该提醒不存在或已删除！");
        return false;
    }
    m_working = stored;
    LoadRecordIntoForm(m_working, m_form, now());
    // A copy takes over the stored columns but leaves m_id at 0, so Save adds it and the original
    // stays as it is.
    if (copy) {
        m_working.id = 0;
    } else {
        m_id = id;
    }
    return true;
}

void ReminderEditing::Reset(bool keep)
{
    m_working = ReminderRecord();
    const DateTime current = now();
    m_form.endTime = TimeFieldsOf(current);
    if (keep) {
        // applyMode unlocks the date boxes, but a countdown has no date to choose. The label is
        // therefore noted here, and the boxes are locked again after the mode is applied.
        const bool countdown = m_form.timeLabel == CountdownTime;
        if (countdown)
            m_form.startTime = { QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00") };
        m_form.title.clear();
        m_form.content.clear();
        // The mode is kept, but its picks are worked out afresh from today: a weekly reminder
        // comes back with only today's weekday ticked.
        applyMode(m_form.mode);
        if (countdown)
            m_form.dateBoxesEnabled = false;
    } else {
        m_form.dateLabel = RemindDate.toString();
        m_form.endDateShown = false;
        m_form.endTimeShown = false;
        m_form.modePanel = ModePanel::None;
        m_form.noPopup = false;
        m_form.forced = false;
        m_form.dateBoxesEnabled = true;
        m_form.timeLabel = RemindTime.toString();
        m_form.mode = KindName(ReminderKind::Once);
        m_form.task = TaskName(ReminderTask::Remind);
        // Hiding the advance panel too would leave a new reminder without a way to set one.
        m_form.taskPanel = TaskPanel::Advance;
        m_form.type = DefaultType.toString();
        m_form.shutdownDelay = QString::number(DefaultShutdownDelay);
        m_form.title.clear();
        m_form.content.clear();
        m_form.closeAfter = QStringLiteral("0");
        m_form.advance = QStringLiteral("0");
        m_form.advanceUnit = QStringLiteral("分");
        m_form.repeatTime = QStringLiteral("2");
        m_form.repeatUnit = CycleUnitName(CycleUnit::Minute);
        m_form.repeatCount = QStringLiteral("0");
        m_form.repeatCountUnit = CountModeName(CountMode::InMemory);
        m_form.weekdays = {};
        m_form.program.clear();
        m_form.web.clear();
        // Must come before the dates are set below, because it puts both of them on today and
        // would overwrite the calendar's selection.
        applyMode(m_form.mode);
        const std::optional<DateTime> selected = m_calendarSelection ? m_calendarSelection() : std::nullopt;
        // A selected date in 1899 or earlier is ignored in favour of the current one.
        if (selected && selected->year() > 1899) {
            setStartAndEnd(*selected);
        } else {
            setStartAndEnd(current);
        }
        m_form.startTime = m_form.endTime = TimeFieldsOf(current);
    }
    // Read in both cases, so even a kept form takes the music that Save last stored.
    m_form.music = m_settings.Read(SettingKeys::NextReminderMusic);
    Normalise();
}

void ReminderEditing::RestoreDefaults()
{
    // Defaults would overwrite the loaded reminder's fields while m_id still pointed at it.
    if (isChange()) {
        message(u"修改状态下不能恢复默认设置！");
        return;
    }
    Reset(false);
}

// Weighs the choice against the labels and the task, then leaves the filling to applyMode. Text
// that KindCode does not recognise is ignored without a message.
void ReminderEditing::ChooseMode(const QString& choice)
{
    const int32_t kind = KindCode(choice);
    if (kind < 0)
        return;
    if (m_form.dateLabel == StartDate && (kind == ReminderKind::Once || kind == ReminderKind::LunarOnce)) {
        message(u"开始日期 不支持[一次]提醒方式！");
        return;
    }
    // A start time allows a single combination: cyclic with the minute unit. Cyclic with another
    // unit is refused just like a different mode.
    const bool minuteCycle = kind == ReminderKind::Cyclic && m_form.repeatUnit == CycleUnitName(CycleUnit::Minute);
    if (m_form.timeLabel == StartTime && !minuteCycle) {
        message(u"开始时间 只支持[循环]-[分]提醒方式！");
        return;
    }
    if (m_form.timeLabel == CountdownTime) {
        message(u"倒计时间只支持[一次]提醒方式！");
        return;
    }
    // The same exclusion is enforced from the other side in ChooseTask, so the pair cannot arise
    // in either order of picking.
    if (kind == ReminderKind::Cyclic && TaskCode(m_form.task) != ReminderTask::Remind) {
        m_showMessage(QStringLiteral("[") + m_form.task + QStringLiteral("]任务，不支持[循环]提醒方式！"));
        return;
    }
    applyMode(choice);
}

// Switches the mode without checking it, so refusals have to happen in the caller. Picks belonging
// to the mode are filled from today's date, and the panel for them is opened.
void ReminderEditing::applyMode(const QString& mode)
{
    const int32_t kind = KindCode(mode);
    m_form.mode = mode;
    m_form.modePanel = ModePanel::None;
    m_form.dateBoxesEnabled = true;
    // The monthly and yearly cases below read the start boxes, so these must hold today's date
    // first.
    setStartAndEnd(today());
    Normalise();

    switch (kind) {
    case ReminderKind::Daily:
        // Daily starts with every weekday ticked, yet shows no weekday panel.
        m_form.weekdays.fill(true);
        break;
    case ReminderKind::Weekly:
        m_form.weekdays = {};
        m_form.setWeekday(today().weekday(), true);
        m_form.modePanel = ModePanel::Weekdays;
        break;
    case ReminderKind::Monthly:
        m_form.monthlyDay = QString::number(BoxNumber(m_form.startDate.day));
        m_form.modePanel = ModePanel::Monthly;
        break;
    case ReminderKind::Yearly: {
        const int month = BoxNumber(m_form.startDate.month);
        m_form.yearlyMonth = QString::number(month);
        m_form.yearlyDay = QString::number(BoxNumber(m_form.startDate.day));
        // The list is as long as the month in the start year, so February offers 29 days in 2024
        // and 28 in 2025.
        m_form.yearlyDayList = NumberItems(DateTime::daysInMonth(BoxNumber(m_form.startDate.year), month));
        m_form.modePanel = ModePanel::Yearly;
        break;
    }
    case ReminderKind::Cyclic:
        m_form.modePanel = ModePanel::Cyclic;
        break;
    case ReminderKind::LunarOnce:
        applyLunarToday(true);
        m_form.modePanel = ModePanel::LunarOnce;
        break;
    case ReminderKind::LunarMonthly:
        // If today cannot be converted, the earlier pick stays.
        if (const auto lunar = LunarCalendar::SolarToLunar(today()))
            m_form.lunarMonthlyDay = LunarDayText(lunar->day);
        m_form.modePanel = ModePanel::LunarMonthly;
        break;
    case ReminderKind::LunarYearly:
        applyLunarToday(false);
        m_form.modePanel = ModePanel::LunarYearly;
        break;
    default:
        break;
    }
    // Outside once and cyclic, the date follows from the mode's own picks. The boxes are then open
    // only for a date range, where the user sets the start and end.
    if (kind != ReminderKind::Once && kind != ReminderKind::Cyclic)
        m_form.dateBoxesEnabled = m_form.dateLabel == StartDate;
}

// Fills the lunar picks from today, for the once mode with a year and for the yearly mode without
// one. If today has no lunar date, the picks stay as they were.
void ReminderEditing::applyLunarToday(bool withYear)
{
    const auto lunar = LunarCalendar::SolarToLunar(today());
    if (!lunar)
        return;
    if (lunar->leap) {
        // The pickers offer plain months only: a leap-month day moves to the plain month.
        if (const auto plain = LunarPicking::SolarDayOf({ lunar->year, lunar->month, lunar->day, false })) {
            // The plain month comes before its leap month, so this moves both dates back.
            // SolarDayOf shortens the day where needed: day 30 becomes 29 in a month of 29 days.
            setStartAndEnd(*plain);
            Normalise();
        }
    }
    const QString month = LunarMonthText(lunar->month, false);
    const QString day = LunarDayText(lunar->day);
    // Measured on the plain month even when today is in the leap one, so the list fits the month
    // that is shown.
    const QStringList days = LunarDayItems(DaysOfLunarMonth(lunar->year, lunar->month, false));
    if (withYear) {
        m_form.lunarYear = QString::number(lunar->year);
        m_form.lunarMonth = month;
        m_form.lunarDay = day;
        m_form.lunarMonthList = LunarMonthItems();
        m_form.lunarDayList = days;
    } else {
        m_form.lunarYearlyMonth = month;
        m_form.lunarYearlyDay = day;
        m_form.lunarYearlyDayList = days;
    }
    // A plain month shorter than today's leap month has no such day: keep the list's last.
    if (!days.contains(day)) {
        (withYear ? m_form.lunarDay : m_form.lunarYearlyDay) = days.last();
    }
}

// Sets the panel, the forced tick and the content that go with a task. Unknown text is ignored.
void ReminderEditing::ChooseTask(const QString& choice)
{
    const int32_t task = TaskCode(choice);
    if (task < 0)
        return;
    if (task != ReminderTask::Remind && modeIs(ReminderKind::Cyclic)) {
        m_showMessage(QStringLiteral("[") + choice + QStringLiteral("]任务，不支持[循环]提醒方式！"));
        return;
    }
    m_form.taskPanel = TaskPanel::None;
    // Title and content were written for the previous task. Picking the same task again keeps the
    // title, though tasks other than the plain reminder still rewrite the content below.
    if (choice != m_form.task) {
        m_form.title.clear();
        m_form.content.clear();
    }
    m_form.task = choice;
    m_form.forced = false;
    // Shutdown tasks start out forced, with the matching content; ToggleForced can take both back.
    if (IsShutdownTask(choice)) {
        m_form.forced = true;
        m_form.content = ForcedContent(choice);
        m_form.taskPanel = TaskPanel::ShutdownDelay;
    } else if (task == ReminderTask::Remind) {
        m_form.taskPanel = TaskPanel::Advance;
    } else {
        m_form.content = choice;
    }
}

void ReminderEditing::ToggleForced()
{
    if (!IsShutdownTask(m_form.task)) {
        message(u"强制执行只支持[关机]、[重启]、[注销]任务！");
        return;
    }
    m_form.forced = !m_form.forced;
    // The content follows the tick and replaces whatever text was there.
    m_form.content = m_form.forced ? ForcedContent(m_form.task) : m_form.task;
}

// Items arrive without the full-width colon that the stored labels carry. It is appended below,
// and comparisons with StartTime or CountdownTime depend on it.
void ReminderEditing::ChooseTimeLabel(const QString& item)
{
    const bool start = item == StartTimeItem;
    const bool countdown = item == CountdownItem;
    if (!start && !countdown && item != RemindTimeItem)
        return;
    if (start && !(modeIs(ReminderKind::Cyclic) && m_form.repeatUnit == CycleUnitName(CycleUnit::Minute))) {
        message(u"开始时间 只支持[循环]-[分]提醒方式！");
        return;
    }
    if (countdown && !modeIs(ReminderKind::Once)) {
        message(u"倒计时间只支持[一次]提醒方式！");
        return;
    }
    // Lifts the lock a countdown may have left behind. Other modes control the boxes through their
    // date label and are left alone.
    if (modeIs(ReminderKind::Once) || modeIs(ReminderKind::Cyclic))
        m_form.dateBoxesEnabled = true;
    m_form.startTime = m_form.endTime = TimeFieldsOf(now());
    m_form.timeLabel = item + QStringLiteral("：");
    // A countdown runs from the moment of saving, so a date range makes no sense with it. The
    // range is dropped, the dates go to today and the boxes are locked.
    if (countdown) {
        if (m_form.dateLabel == StartDate) {
            m_form.endDateShown = false;
            m_form.dateLabel = RemindDate.toString();
        }
        setStartAndEnd(today());
        m_form.dateBoxesEnabled = false;
        // From here the boxes mean hours, minutes and seconds to wait, so they begin at zero
        // instead of the clock time set above.
        m_form.startTime = { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") };
    }
    m_form.endTimeShown = start;
    Normalise();
}

// Switches between a single date and a date range. Both dates restart from today in either case.
void ReminderEditing::ChooseDateLabel(const QString& item)
{
    const bool start = item == StartDateItem;
    if (!start && item != RemindDateItem)
        return;
    if (start && (modeIs(ReminderKind::Once) || modeIs(ReminderKind::LunarOnce))) {
        message(u"开始日期 不支持[一次]提醒方式！");
        return;
    }
    if (m_form.timeLabel == CountdownTime) {
        message(u"当前为[倒计时间]提醒状态，不能支持设置提醒日期！");
        return;
    }
    m_form.dateLabel = item + QStringLiteral("：");
    setStartAndEnd(today());
    if (start) {
        // Start and end are the same day at this point, which ComputeMoments refuses, so the end
        // date has to be moved before the reminder can be saved.
        m_form.endDateShown = true;
        m_form.dateBoxesEnabled = true;
    } else {
        m_form.endDateShown = false;
        const int32_t kind = KindCode(m_form.mode);
        // These modes take their date from their picks, so the boxes are locked and a date is
        // worked out from the picks already made.
        if (kind != ReminderKind::Once && kind != ReminderKind::Cyclic && kind != ReminderKind::LunarOnce) {
            m_form.dateBoxesEnabled = false;
            moveToNextFittingDate();
        }
    }
    Normalise();
}

// Finds a date that fits the current picks. Modes without a case here, and searches that find
// nothing, leave the dates on the today that ChooseDateLabel has just set.
void ReminderEditing::moveToNextFittingDate()
{
    const DateTime day0 = today();
    std::optional<DateTime> next;
    switch (KindCode(m_form.mode)) {
    case ReminderKind::Weekly: {
        const auto* first = std::find(m_form.weekdays.begin(), m_form.weekdays.end(), true);
        if (first != m_form.weekdays.end()) {
            const int weekday = static_cast<int>(first - m_form.weekdays.begin()) + 1;
            // Counts forward from today to the first ticked day of a week that starts on Sunday.
            // On a Thursday (5) with Monday (2) ticked, (2 − 5 + 7) % 7 = 4 days; a ticked today
            // gives 0.
            next = day0.addDays((weekday - day0.weekday() + 7) % 7);
        }
        break;
    }
    case ReminderKind::Monthly: {
        const int day = BoxNumber(m_form.monthlyDay);
        for (int ahead = 0; ahead <= 12 && !next; ++ahead) {
            // Counting from the first of the month keeps the step clear of short month ends. Day
            // 31 tried in April finds no date there and lands on 31 May.
            const DateTime month = DateTime::fromParts(day0.year(), day0.month(), 1).addMonths(ahead);
            next = DateTime::fromValidParts(month.year(), month.month(), day);
        }
        break;
    }
    case ReminderKind::Yearly: {
        const int month = BoxNumber(m_form.yearlyMonth);
        const int day = BoxNumber(m_form.yearlyDay);
        // Twelve years ahead is enough for 29 February, since leap years are at most eight years
        // apart, as from 2096 to 2104.
        for (int ahead = 0; ahead <= 12 && !next; ++ahead)
            next = DateTime::fromValidParts(day0.year() + ahead, month, day);
        break;
    }
    case ReminderKind::LunarMonthly:
        if (const auto lunar = LunarCalendar::SolarToLunar(day0))
            next = LunarPicking::FirstMonthWithDay(*lunar, LunarDayNumber(m_form.lunarMonthlyDay));
        break;
    default:
        break;
    }
    if (next)
        setStartAndEnd(*next);
}

// Flips one weekday, then moves the dates to match unless a date range is set.
void ReminderEditing::ToggleWeekday(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return;
    m_form.setWeekday(weekday, !m_form.weekday(weekday));
    const bool none = std::none_of(m_form.weekdays.begin(), m_form.weekdays.end(), [](bool on) { return on; });
    // In the weekly and daily modes the last tick is put back with a message. In other modes the
    // empty week stands, and the dates are not touched.
    if (none) {
        if (modeIs(ReminderKind::Weekly) || modeIs(ReminderKind::Daily)) {
            // Without a day the reminder would never fire.
            m_form.setWeekday(weekday, true);
            message(u"[每周]提醒，至少要选中一个星期！");
        }
        return;
    }
    if (m_form.dateLabel != RemindDate)
        return;
    const auto* first = std::find(m_form.weekdays.begin(), m_form.weekdays.end(), true);
    const int day = static_cast<int>(first - m_form.weekdays.begin()) + 1;
    // Stays within the current week, Sunday to Saturday, so the date can lie before today: on a
    // Thursday (5) with Monday (2) as the first tick, it goes back three days.
    const DateTime date = today().addDays(day - today().weekday());
    setStartAndEnd(date);
    if (date.weekday() != day)
        message(u"星期不相同！");
    Normalise();
}

void ReminderEditing::PickMonthlyDay(const QString& pick)
{
    m_form.monthlyDay = pick;
    // With a date range this is the only change to the start date. With a single date, the search
    // below replaces it with a complete date.
    m_form.startDate.day = pick;
    if (m_form.dateLabel.isEmpty()) {
        if (m_systemMessage)
            m_systemMessage(QStringLiteral("信息显示错误，请点击取消按钮刷新界面！"));
        return;
    }
    if (m_form.dateLabel == RemindDate) {
        const int day = BoxNumber(pick);
        const DateTime thisMonth = DateTime::fromParts(today().year(), today().month(), 1);
        // The next month is as far as days 1 to 31 need to go, because two months in a row never
        // both lack a day: 31 picked in June gives 31 July. A number outside that range matches
        // nothing.
        for (int ahead = 0; ahead <= 3; ++ahead) {
            const DateTime month = thisMonth.addMonths(ahead);
            if (const auto date = DateTime::fromValidParts(month.year(), month.month(), day)) {
                setStartAndEnd(*date);
                break;
            }
        }
    }
    Normalise();
}

void ReminderEditing::PickYearlyMonth(const QString& pick)
{
    const int month = BoxNumber(pick);
    if (month < 1 || month > 12)
        return;
    m_form.yearlyMonth = pick;
    // The length depends on the year for February, so the start year is used, or today's year when
    // that box holds none.
    const int length = DateTime::daysInMonth(
        BoxNumber(m_form.startDate.year) > 0 ? BoxNumber(m_form.startDate.year) : today().year(), month);
    // Shortened before it reaches the start date: day 31 with April picked becomes 30. Month and
    // day written below then belong together.
    if (!m_form.yearlyDay.isEmpty() && BoxNumber(m_form.yearlyDay) > length)
        m_form.yearlyDay = QString::number(length);
    m_form.yearlyDayList = NumberItems(length);
    m_form.startDate.month = pick;
    if (!m_form.yearlyDay.isEmpty())
        m_form.startDate.day = m_form.yearlyDay;
    Normalise();
}

void ReminderEditing::PickYearlyDay(const QString& pick)
{
    m_form.yearlyDay = pick;
    m_form.startDate.day = pick;
    Normalise();
}

// Shared last step of the lunar pickers. It writes the start date alone, so the end of a date
// range stays where the user put it.
void ReminderEditing::setStartFromLunar(std::optional<DateTime> day)
{
    // A lunar date that cannot be converted writes no date at all.
    if (day)
        m_form.startDate = DateFieldsOf(*day);
    Normalise();
}

void ReminderEditing::PickLunarOnceYear(const QString& pick)
{
    m_form.lunarYear = pick;
    const int year = BoxNumber(pick);
    const int month = LunarMonthNumber(m_form.lunarMonth);
    bool leap = IsLeapMonthText(m_form.lunarMonth);
    // A leap month exists only in certain years. Going from leap month 2 in 2023 to 2024, which
    // has none, turns the pick into plain month 2.
    if (leap && LunarCalendar::LeapMonthOf(year) != month) {
        leap = false;
        m_form.lunarMonth = LunarMonthText(month, false);
    }
    // Needs the leap decision above, as a leap month and its plain month can differ in length. Day
    // 30 becomes 29 where the month is shorter.
    const int length = DaysOfLunarMonth(year, month, leap);
    if (LunarDayNumber(m_form.lunarDay) > length)
        m_form.lunarDay = LunarDayText(length);
    m_form.lunarMonthList = LunarMonthItems();
    m_form.lunarDayList = LunarDayItems(length);
    setStartFromLunar(LunarPicking::SolarDayOf({ year, month, LunarDayNumber(m_form.lunarDay), leap }));
}

void ReminderEditing::PickLunarOnceMonth(const QString& pick)
{
    m_form.lunarMonth = pick;
    const int year = BoxNumber(m_form.lunarYear);
    const int month = LunarMonthNumber(pick);
    // The pick counts as a leap month only if the chosen year has one with that number; otherwise
    // length and date are those of the plain month.
    const bool leap = IsLeapMonthText(pick) && LunarCalendar::LeapMonthOf(year) == month;
    const int length = DaysOfLunarMonth(year, month, leap);
    if (LunarDayNumber(m_form.lunarDay) > length)
        m_form.lunarDay = LunarDayText(length);
    m_form.lunarDayList = LunarDayItems(length);
    setStartFromLunar(LunarPicking::SolarDayOf({ year, month, LunarDayNumber(m_form.lunarDay), leap }));
}

void ReminderEditing::PickLunarOnceDay(const QString& pick)
{
    m_form.lunarDay = pick;
    const int month = LunarMonthNumber(m_form.lunarMonth);
    setStartFromLunar(LunarPicking::SolarDayOf(
        { BoxNumber(m_form.lunarYear), month, LunarDayNumber(pick), IsLeapMonthText(m_form.lunarMonth) }));
}

void ReminderEditing::PickLunarMonthlyDay(const QString& pick)
{
    m_form.lunarMonthlyDay = pick;
    const auto lunar = LunarCalendar::SolarToLunar(today());
    // Begins with today's lunar month. Day 30 in a month of 29 days moves on to a later month that
    // has it, and if none is found the start date stays.
    setStartFromLunar(lunar ? LunarPicking::FirstMonthWithDay(*lunar, LunarDayNumber(pick)) : std::nullopt);
}

void ReminderEditing::PickLunarYearlyMonth(const QString& pick)
{
    m_form.lunarYearlyMonth = pick;
    // This mode has no year pick, so the number of the current Gregorian year serves as the lunar
    // year for the length and the date.
    const int year = today().year();
    const int month = LunarMonthNumber(pick);
    const bool leap = IsLeapMonthText(pick) && LunarCalendar::LeapMonthOf(year) == month;
    const int length = DaysOfLunarMonth(year, month, leap);
    if (LunarDayNumber(m_form.lunarYearlyDay) > length)
        m_form.lunarYearlyDay = LunarDayText(length);
    m_form.lunarYearlyDayList = LunarDayItems(length);
    setStartFromLunar(LunarPicking::SolarDayOf({ year, month, LunarDayNumber(m_form.lunarYearlyDay), leap }));
}

void ReminderEditing::PickLunarYearlyDay(const QString& pick)
{
    m_form.lunarYearlyDay = pick;
    const int month = LunarMonthNumber(m_form.lunarYearlyMonth);
    setStartFromLunar(LunarPicking::SolarDayOf(
        { today().year(), month, LunarDayNumber(pick), IsLeapMonthText(m_form.lunarYearlyMonth) }));
}

// The end calendar depends only on its boxes being shown. The start calendar also needs a mode
// whose date is free: with a single date, that is once or cyclic, as other modes work theirs out
// from the picks.
bool ReminderEditing::CalendarAllowed(bool start) const
{
    if (!start)
        return m_form.endDateShown;
    if (!m_form.dateBoxesEnabled)
        return false;
    return m_form.dateLabel != RemindDate || modeIs(ReminderKind::Once) || modeIs(ReminderKind::Cyclic);
}

void ReminderEditing::PickCalendarDate(DateTime date, bool start)
{
    (start ? m_form.startDate : m_form.endDate) = DateFieldsOf(date);
    Normalise();
}

void ReminderEditing::ChooseMusic(const QString& path)
{
    m_form.music = path;
    const QString folder = QFileInfo(path).absolutePath();
    // Clearing the music leaves the remembered folder alone, and an unchanged folder is not
    // written again.
    if (!path.isEmpty() && folder != m_settings.Read(SettingKeys::MusicFolder))
        m_settings.Write(SettingKeys::MusicFolder, folder);
}

QString ReminderEditing::MusicFolder() const
{
    return m_settings.Read(SettingKeys::MusicFolder);
}

// Builds, stores, and then prepares the editor for what comes next. A refused form stores nothing
// and returns the default outcome, which is Refused.
ReminderEditing::SaveOutcome ReminderEditing::Save()
{
    BuiltRecord built = BuildRecord(m_form, m_working, now());
    if (!built.record) {
        m_showMessage(built.refusal);
        return {};
    }
    // Written before the store and before Reset, which reads it back. The choice therefore
    // survives a failed save and carries over to the next new reminder.
    m_settings.Write(SettingKeys::NextReminderMusic, m_form.music);
    ReminderRecord record = *built.record;
    // The id comes from the editor, not from the working record: 0 adds, a positive one changes
    // that reminder.
    record.id = m_id;
    const int stored = m_reminders.SaveReminder(record);
    // A type typed by hand joins the list at once, whether or not the store succeeds.
    if (!m_form.typeList.contains(m_form.type))
        m_form.typeList.append(m_form.type);
    if (stored != 1) {
        message(u"保存提醒失败!");
        return { SaveResult::Failed, record };
    }
    if (m_id > 0) {
        // The editor stays on this reminder, so another save starts from the columns just stored.
        m_working = record;
        return { SaveResult::Changed, record };
    }
    // Clears the form for the next reminder. The returned record is a separate copy and is not
    // affected.
    Reset(m_keep);
    return { SaveResult::Added, record };
}

} // namespace tavrin
