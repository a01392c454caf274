/*
 * Tests which modes, tasks, time labels and date labels the editor lets stand together, and how an
 * accepted choice rewrites the rest of the form. Tests open the editor at a fixed moment, set or
 * pick a few fields, then compare the form and the collected messages. The tables hold independent
 * combinations, while the single tests follow sequences in which one choice affects the next. The
 * rig's open() empties the messages, so only those that come after it count.
 */
#include "EditingRig.h"

#include "reminders/editing/EditorTexts.h"

#include <functional>

namespace tavrin {
namespace {

// Thursday.
const DateTime Thursday = At(2024, 3, 14, 10, 20, 30);

using Setup = std::function<void(EditorForm&)>;

// This and the next three helpers write straight into the form, so a state is reached without
// passing through the editor's own checks.
void StartDateRange(EditorForm& f)
{
    f.mode = Q("每天");
    f.dateLabel = Q("开始日期：");
    f.endDateShown = true;
}
// Leaves repeatUnit as the opened form has it; the cases that accept or refuse the cyclic mode
// differ in that field.
void StartTimeWindow(EditorForm& f)
{
    f.mode = Q("循环");
    f.timeLabel = Q("开始时间：");
    f.endTimeShown = true;
}
// Changes only the label. The mode is still once, and choosing once again is refused all the same.
void Countdown(EditorForm& f)
{
    f.timeLabel = Q("倒计时间：");
}
void ShutdownTask(EditorForm& f)
{
    f.task = Q("关机");
}

// One attempt to choose a mode. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct ModeCase
{
    const char* name;
    // Brings the freshly opened form into the state to test; an empty function leaves it as
    // opened.
    Setup setup;
    const char* choice;
    const char* refusal; // empty: accepted
};

class ModeChoiceTest : public EditingRig, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ModeChoiceTest, RefusesWhatTheLabelsAndTaskDoNotAllow)
{
    const ModeCase& c = GetParam();
    open(Thursday);
    if (c.setup)
        c.setup(form);
    // Taken after the setup, so that comparing the whole form shows that a refusal changed
    // nothing.
    const EditorForm before = form;
    editing.ChooseMode(Q(c.choice));
    if (*c.refusal) {
        EXPECT_EQ(messages, QStringList{ Q(c.refusal) });
        EXPECT_EQ(form, before);
    } else {
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(form.mode, Q(c.choice));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ModeChoiceTest,
    ::testing::Values(ModeCase{ "RangeRefusesOnce", StartDateRange, "一次", "开始日期 不支持[一次]提醒方式！" },
        ModeCase{ "RangeRefusesLunarOnce", StartDateRange, "农历(一次)", "开始日期 不支持[一次]提醒方式！" },
        ModeCase{ "RangeTakesWeekly", StartDateRange, "每周", "" },
        ModeCase{ "WindowRefusesDaily", StartTimeWindow, "每天", "开始时间 只支持[循环]-[分]提醒方式！" },
        ModeCase{ "WindowRefusesMinuteFromLoad",
            [](EditorForm& f) {
                // Differs from the accepted window case only in the unit, so the refusal comes
                // from the unit and not from the mode.
                StartTimeWindow(f);
                f.repeatUnit = Q("分~");
            },
            "循环", "开始时间 只支持[循环]-[分]提醒方式！" },
        ModeCase{ "WindowTakesMinuteCycle", StartTimeWindow, "循环", "" },
        ModeCase{ "CountdownRefusesEvenOnce", Countdown, "一次", "倒计时间只支持[一次]提醒方式！" },
        ModeCase{ "CountdownRefusesMonthly", Countdown, "每月", "倒计时间只支持[一次]提醒方式！" },
        ModeCase{ "ShutdownRefusesCyclic", ShutdownTask, "循环", "[关机]任务，不支持[循环]提醒方式！" },
        ModeCase{ "LockRefusesCyclic", [](EditorForm& f) { f.task = Q("锁定计算机"); }, "循环",
            "[锁定计算机]任务，不支持[循环]提醒方式！" },
        ModeCase{ "ShutdownTakesDaily", ShutdownTask, "每天", "" },
        ModeCase{ "RangeIsCheckedBeforeTheTask",
            [](EditorForm& f) {
                StartDateRange(f);
                ShutdownTask(f);
            },
            "一次", "开始日期 不支持[一次]提醒方式！" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What choosing a mode should show on a newly opened form.
struct ModeEffect
{
    const char* choice;
    ModePanel panel;
    bool dateBoxesEnabled;
    // Further checks on the fields this mode fills; empty where there are none.
    std::function<void(const EditorForm&)> check;
};

class ModeEffectTest : public EditingRig, public ::testing::WithParamInterface<ModeEffect>
{
};

TEST_P(ModeEffectTest, ShowsItsPanelAndFillsItFromToday)
{
    const ModeEffect& c = GetParam();
    // Opened the day before, chosen today: the dates follow the clock.
    open(Thursday.addDays(-1));
    clock.set(Thursday);
    editing.ChooseMode(Q(c.choice));
    EXPECT_EQ(form.modePanel, c.panel);
    EXPECT_EQ(form.dateBoxesEnabled, c.dateBoxesEnabled);
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "03", "14" }));
    // The end date has to follow as well, though no mode here shows a date range.
    EXPECT_EQ(form.endDate, form.startDate);
    if (c.check)
        c.check(form);
}

// The tests are named by index because gtest allows only ASCII letters, digits and underscores in
// these names, which rules out the Chinese mode texts.
INSTANTIATE_TEST_SUITE_P(Cases, ModeEffectTest,
    ::testing::Values(ModeEffect{ "一次", ModePanel::None, true, {} },
        ModeEffect{ "每天", ModePanel::None, false,
            [](const EditorForm& f) {
                EXPECT_EQ(f.weekdays, (std::array<bool, 7>{ 1, 1, 1, 1, 1, 1, 1 }));
            } },
        ModeEffect{ "每周", ModePanel::Weekdays, false,
            [](const EditorForm& f) {
                // The array begins with Sunday, so index 4 is Thursday, the weekday of the clock.
                EXPECT_EQ(f.weekdays, (std::array<bool, 7>{ 0, 0, 0, 0, 1, 0, 0 }));
            } },
        ModeEffect{ "每月", ModePanel::Monthly, false, [](const EditorForm& f) { EXPECT_EQ(f.monthlyDay, "14"); } },
        ModeEffect{ "每年", ModePanel::Yearly, false,
            [](const EditorForm& f) {
                // The pickers hold the month without a leading zero, "3", while the date fields
                // hold "03". The day list has 31 entries because March does.
                EXPECT_EQ(f.yearlyMonth, "3");
                EXPECT_EQ(f.yearlyDay, "14");
                EXPECT_EQ(f.yearlyDayList.size(), 31);
            } },
        ModeEffect{ "循环", ModePanel::Cyclic, true, {} },
        // 2024-03-14 is the fifth day of the second lunar month of 2024.
        ModeEffect{ "农历(一次)", ModePanel::LunarOnce, false,
            [](const EditorForm& f) {
                EXPECT_EQ(f.lunarYear, "2024");
                EXPECT_EQ(f.lunarMonth, Q("二"));
                EXPECT_EQ(f.lunarDay, Q("初五"));
                // 2024 has no leap month, so there are just the 12 plain ones.
                EXPECT_EQ(f.lunarMonthList.size(), 12);
            } },
        ModeEffect{ "农历(每月)", ModePanel::LunarMonthly, false,
            [](const EditorForm& f) { EXPECT_EQ(f.lunarMonthlyDay, Q("初五")); } },
        ModeEffect{ "农历(每年)", ModePanel::LunarYearly, false,
            [](const EditorForm& f) {
                EXPECT_EQ(f.lunarYearlyMonth, Q("二"));
                EXPECT_EQ(f.lunarYearlyDay, Q("初五"));
            } }),
    [](const auto& testCase) { return std::to_string(testCase.index); });

TEST_F(EditingRig, ALunarModeChosenInALeapMonthMovesToThePlainMonth)
{
    // 2023-04-01 is the eleventh day of the leap second month; the plain one's is 2023-03-02.
    open(At(2023, 4, 1, 9));
    // The day number is kept and only the leap mark is dropped, so the start date falls 30 days
    // before the clock's date.
    editing.ChooseMode(Q("农历(一次)"));
    EXPECT_EQ(form.lunarMonth, Q("二"));
    EXPECT_EQ(form.lunarDay, Q("十一"));
    EXPECT_EQ(form.startDate, (DateFields{ "2023", "03", "02" }));
    EXPECT_EQ(form.endDate, form.startDate);
}

TEST_F(EditingRig, ALunarModeStaysInsideTheRangeWithTheClockBeyondIt)
{
    open(At(2049, 6, 1, 9));
    editing.ChooseMode(Q("农历(一次)"));
    // The mode is still accepted: the year list stops at 2047, while the start date shows the
    // clock's own day.
    EXPECT_EQ(form.modePanel, ModePanel::LunarOnce);
    EXPECT_EQ(form.startDate, (DateFields{ "2049", "06", "01" }));
    EXPECT_EQ(form.lunarYearList.first(), "2047");
}

// What choosing a task should leave in the form; content is the expected text afterwards.
struct TaskCase
{
    const char* choice;
    TaskPanel panel;
    bool forced;
    const char* content;
};

class TaskChoiceTest : public EditingRig, public ::testing::WithParamInterface<TaskCase>
{
};

TEST_P(TaskChoiceTest, SetsPanelForceAndContent)
{
    const TaskCase& c = GetParam();
    open(Thursday);
    // Known old texts show whether the choice rewrote, emptied or kept them.
    form.title = Q("旧标题");
    form.content = Q("旧内容");
    editing.ChooseTask(Q(c.choice));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form.task, Q(c.choice));
    EXPECT_EQ(form.taskPanel, c.panel);
    EXPECT_EQ(form.forced, c.forced);
    EXPECT_EQ(form.content, Q(c.content));
    // A changed task empties the title; "提醒" is the task already shown and keeps it.
    EXPECT_EQ(form.title, std::string(c.choice) == "提醒" ? Q("旧标题") : QString());
}

// Shutdown, restart and log off show the delay panel, switch force on and get the longer content.
// Turning the monitor off and locking use their own name as content, without force.
INSTANTIATE_TEST_SUITE_P(Cases, TaskChoiceTest,
    ::testing::Values(TaskCase{ "提醒", TaskPanel::Advance, false, "旧内容" },
        TaskCase{ "关机", TaskPanel::ShutdownDelay, true, "关机(不等待其它程序结束，直接关机！）" },
        TaskCase{ "重启", TaskPanel::ShutdownDelay, true, "重启(不等待其它程序结束，直接重启！）" },
        TaskCase{ "注销", TaskPanel::ShutdownDelay, true, "注销(不等待其它程序结束，直接注销！）" },
        TaskCase{ "关闭显示器", TaskPanel::None, false, "关闭显示器" },
        TaskCase{ "锁定计算机", TaskPanel::None, false, "锁定计算机" }),
    [](const auto& testCase) { return std::to_string(testCase.index); });

TEST_F(EditingRig, ASystemTaskIsRefusedForACyclicReminder)
{
    open(Thursday);
    // The same rule as in ModeChoiceTest, from the other side: here the mode is already cyclic and
    // the task is refused.
    editing.ChooseMode(Q("循环"));
    editing.ChooseTask(Q("重启"));
    EXPECT_EQ(messages, QStringList{ Q("[重启]任务，不支持[循环]提醒方式！") });
    EXPECT_EQ(form.task, Q("提醒"));
}

TEST_F(EditingRig, ForceIsOnlyForShutdownRestartAndLogOffAndRewritesTheContent)
{
    open(Thursday);
    // The form opens with the reminder task, which cannot be forced.
    editing.ToggleForced();
    EXPECT_EQ(messages, QStringList{ Q("强制执行只支持[关机]、[重启]、[注销]任务！") });
    EXPECT_FALSE(form.forced);

    editing.ChooseTask(Q("注销"));
    // Choosing log off has already switched force on, so the first toggle switches it off and
    // shortens the content; the second brings both back.
    editing.ToggleForced();
    EXPECT_FALSE(form.forced);
    EXPECT_EQ(form.content, Q("注销"));
    editing.ToggleForced();
    EXPECT_TRUE(form.forced);
    EXPECT_EQ(form.content, Q("注销(不等待其它程序结束，直接注销！）"));
}

TEST_F(EditingRig, TheTimeLabelsFollowTheMode)
{
    open(Thursday);
    // The form opens in the once mode, while a start time needs the cyclic one.
    editing.ChooseTimeLabel(Q("开始时间"));
    EXPECT_EQ(lastMessage(), Q("开始时间 只支持[循环]-[分]提醒方式！"));

    // Accepted in the once mode: the time starts from zero and the date boxes are locked, because
    // a countdown has no date of its own.
    editing.ChooseTimeLabel(Q("倒计时间"));
    EXPECT_EQ(form.timeLabel, Q("倒计时间："));
    EXPECT_EQ(form.startTime, (TimeFields{ "00", "00", "00" }));
    EXPECT_FALSE(form.dateBoxesEnabled);
    EXPECT_FALSE(form.endTimeShown);
    editing.ChooseDateLabel(Q("提醒日期"));
    EXPECT_EQ(lastMessage(), Q("当前为[倒计时间]提醒状态，不能支持设置提醒日期！"));

    // Leaving the countdown takes the time from the clock again and unlocks the date boxes.
    editing.ChooseTimeLabel(Q("提醒时间"));
    EXPECT_EQ(form.timeLabel, Q("提醒时间："));
    EXPECT_EQ(form.startTime, (TimeFields{ "10", "20", "30" }));
    EXPECT_TRUE(form.dateBoxesEnabled);

    // The refusals above are still in the list, and the next check expects exactly one message.
    messages.clear();
    editing.ChooseMode(Q("每周"));
    editing.ChooseTimeLabel(Q("倒计时间"));
    EXPECT_EQ(messages, QStringList{ Q("倒计时间只支持[一次]提醒方式！") });

    // With the cyclic mode, the label refused at the start of this test is accepted and brings up
    // the end time.
    editing.ChooseMode(Q("循环"));
    editing.ChooseTimeLabel(Q("开始时间"));
    EXPECT_EQ(form.timeLabel, Q("开始时间："));
    EXPECT_TRUE(form.endTimeShown);
}

TEST_F(EditingRig, ACountdownOnADateRangeDropsTheRange)
{
    open(Thursday);
    // The range is written directly and the mode stays once, because a countdown is refused in
    // other modes.
    form.dateLabel = Q("开始日期：");
    form.endDateShown = true;
    editing.ChooseTimeLabel(Q("倒计时间"));
    EXPECT_EQ(form.dateLabel, Q("提醒日期："));
    EXPECT_FALSE(form.endDateShown);
}

// The setup gets the editor and not just the form, since the cases first choose a mode and then
// overwrite what that filled in.
struct DateLabelCase
{
    const char* name;
    std::function<void(ReminderEditing&)> setup;
    DateFields start;
    bool enabled;
};

class DateLabelTest : public EditingRig, public ::testing::WithParamInterface<DateLabelCase>
{
};

TEST_P(DateLabelTest, RemindDateMovesToTheNextDateThatFitsTheMode)
{
    const DateLabelCase& c = GetParam();
    open(Thursday);
    c.setup(editing);
    // Set after the setup, so that ChooseDateLabel has a date range to remove.
    form.dateLabel = Q("开始日期：");
    form.endDateShown = true;
    editing.ChooseDateLabel(Q("提醒日期"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(form.dateLabel, Q("提醒日期："));
    EXPECT_FALSE(form.endDateShown);
    EXPECT_EQ(form.startDate, c.start);
    EXPECT_EQ(form.endDate, c.start);
    EXPECT_EQ(form.dateBoxesEnabled, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateLabelTest,
    ::testing::Values(DateLabelCase{ "WeeklyOnTuesdayAndSaturday",
                          [](ReminderEditing& e) {
                              e.ChooseMode(Q("每周"));
                              // Indexes 2 and 6 are Tuesday and Saturday. Saturday 16 March would
                              // be nearer to Thursday the 14th, but the expected date is that of
                              // the first ticked day in the array, Tuesday the 19th.
                              e.form().weekdays = { 0, 0, 1, 0, 0, 0, 1 };
                          },
                          { "2024", "03", "19" }, false },
        DateLabelCase{
            "WeeklyOnToday", [](ReminderEditing& e) { e.ChooseMode(Q("每周")); }, { "2024", "03", "14" }, false },
        DateLabelCase{ "MonthlyOnThe31st",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每月"));
                // March has 31 days, so the date stays in the current month.
                e.form().monthlyDay = Q("31");
            },
            { "2024", "03", "31" }, false },
        DateLabelCase{ "YearlyOnLeapDay",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每年"));
                e.form().yearlyMonth = Q("2");
                // 29 February 2024 is already past on 14 March, and the expected date is still the
                // one in the current year.
                e.form().yearlyDay = Q("29");
            },
            { "2024", "02", "29" }, false },
        DateLabelCase{ "CyclicStaysTodayAndEnabled", [](ReminderEditing& e) { e.ChooseMode(Q("循环")); },
            { "2024", "03", "14" }, true }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EditingRig, YearlyOnLeapDayLooksUpToTwelveYearsAhead)
{
    open(At(2025, 1, 10, 9));
    editing.ChooseMode(Q("每年"));
    // Written directly instead of picked, so that the start date comes from ChooseDateLabel alone.
    form.yearlyMonth = Q("2");
    form.yearlyDay = Q("29");
    form.dateLabel = Q("开始日期：");
    editing.ChooseDateLabel(Q("提醒日期"));
    // 2025, 2026 and 2027 have no 29 February, so the first year that fits is 2028.
    EXPECT_EQ(form.startDate, (DateFields{ "2028", "02", "29" }));
}

TEST_F(EditingRig, AWeeklyReminderKeepsAtLeastOneDayAndMovesToTheFirstTickedOne)
{
    open(Thursday);
    editing.ChooseMode(Q("每周"));
    // Weekdays are numbered from 1 for Sunday, so 5 is Thursday, the only day ticked after
    // choosing the weekly mode.
    editing.ToggleWeekday(5);
    EXPECT_EQ(messages, QStringList{ Q("[每周]提醒，至少要选中一个星期！") });
    EXPECT_TRUE(form.weekday(5));

    // With Monday and Thursday ticked, the start moves to Monday 11 March, which lies before the
    // clock's date; ticking Sunday as well moves it to the 10th.
    editing.ToggleWeekday(2);
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "03", "11" }));
    EXPECT_EQ(form.endDate, form.startDate);
    editing.ToggleWeekday(1);
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "03", "10" }));
}

TEST_F(EditingRig, EveryWeekdayOfADailyReminderRefusesToLeaveItWithoutADay)
{
    // Each weekday takes its turn as the last one left, so the check cannot depend on a particular
    // day.
    for (int last = 1; last <= 7; ++last) {
        open(Thursday);
        // Ticks all seven days again for this round; the inner loop then clears six of them
        // without a message.
        editing.ChooseMode(Q("每天"));
        for (int day = 1; day <= 7; ++day) {
            if (day != last)
                editing.ToggleWeekday(day);
        }
        EXPECT_TRUE(messages.isEmpty());
        editing.ToggleWeekday(last);
        EXPECT_EQ(messages, QStringList{ Q("[每周]提醒，至少要选中一个星期！") }) << last;
        EXPECT_TRUE(form.weekday(last)) << last;
    }
}

// A clock date, the day picked and the start date expected from them.
struct MonthlyPickCase
{
    DateTime today;
    const char* pick;
    DateFields start;
};

class MonthlyPickTest : public EditingRig, public ::testing::WithParamInterface<MonthlyPickCase>
{
};

TEST_P(MonthlyPickTest, TakesTheFirstOfFourMonthsLongEnough)
{
    const MonthlyPickCase& c = GetParam();
    open(c.today);
    editing.ChooseMode(Q("每月"));
    editing.PickMonthlyDay(Q(c.pick));
    EXPECT_EQ(form.monthlyDay, Q(c.pick));
    EXPECT_EQ(form.startDate, c.start);
    EXPECT_EQ(form.endDate, c.start);
}

// On 1 February 2023 a pick of 30 skips February with its 28 days and gives 30 March. On 31
// January 2024 the same pick gives 30 January, although that day is past: the current month is
// taken whenever it is long enough.
INSTANTIATE_TEST_SUITE_P(Cases, MonthlyPickTest,
    ::testing::Values(MonthlyPickCase{ At(2024, 1, 31), "30", { "2024", "01", "30" } },
        MonthlyPickCase{ At(2023, 2, 1), "30", { "2023", "03", "30" } },
        MonthlyPickCase{ At(2024, 4, 2), "31", { "2024", "05", "31" } },
        MonthlyPickCase{ At(2024, 12, 5), "31", { "2024", "12", "31" } },
        MonthlyPickCase{ At(2024, 11, 5), "31", { "2024", "12", "31" } },
        MonthlyPickCase{ At(2024, 6, 5), "1", { "2024", "06", "01" } }));

TEST_F(EditingRig, AMonthlyPickWithoutADateLabelShowsTheSystemMessage)
{
    QStringList system;
    // The sink refers to a list local to this test, so it must not be called after the test body.
    // It also keeps these messages apart from the ordinary ones.
    editing.setSystemMessageSink([&](const QString& text) { system.append(text); });
    open(Thursday);
    editing.ChooseMode(Q("每月"));
    // An empty label is neither the remind date nor the start of a range.
    form.dateLabel.clear();
    editing.PickMonthlyDay(Q("20"));
    EXPECT_EQ(system, QStringList{ Q("信息显示错误，请点击取消按钮刷新界面！") });
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(EditingRig, AYearlyMonthPickShortensTheDayToTheMonth)
{
    open(Thursday);
    editing.ChooseMode(Q("每年"));
    editing.PickYearlyDay(Q("31"));
    // 2024 is a leap year, so day 31 becomes 29 and the day list shrinks to 29 entries.
    editing.PickYearlyMonth(Q("2"));
    EXPECT_EQ(form.yearlyDay, "29");
    EXPECT_EQ(form.yearlyDayList.size(), 29);
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "02", "29" }));
    // The day pick uses the month picked before, so the date stays in February.
    editing.PickYearlyDay(Q("5"));
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "02", "05" }));
}

TEST_F(EditingRig, RestoringDefaultsIsRefusedWhileChanging)
{
    open(Thursday);
    form.content = Q("x");
    // A stored reminder is needed before one can be opened for changing; the row just added is the
    // last in the cache.
    ASSERT_EQ(editing.Save().result, ReminderEditing::SaveResult::Added);
    const int32_t id = manager.cache().last().id;
    // Opening with an id puts the editor into the changing state and empties the messages left by
    // saving.
    open(Thursday, id);
    ASSERT_TRUE(opened);
    editing.RestoreDefaults();
    EXPECT_EQ(messages, QStringList{ Q("修改状态下不能恢复默认设置！") });
    EXPECT_EQ(form.content, Q("x"));
}

TEST_F(EditingRig, ResetKeepingSettingsKeepsModeAndTaskAndEmptiesTheTexts)
{
    open(Thursday);
    editing.ChooseMode(Q("每周"));
    editing.ChooseTask(Q("关机"));
    form.type = Q("工作");
    form.shutdownDelay = Q("45");
    form.title = Q("t");
    // With true, mode, task, type, delay and force survive, while title and content are emptied.
    editing.Reset(true);
    EXPECT_EQ(form.mode, Q("每周"));
    EXPECT_EQ(form.task, Q("关机"));
    EXPECT_EQ(form.type, Q("工作"));
    EXPECT_EQ(form.shutdownDelay, Q("45"));
    EXPECT_TRUE(form.forced);
    EXPECT_TRUE(form.title.isEmpty());
    EXPECT_TRUE(form.content.isEmpty());

    // With false, the same fields go back to their defaults, and the panel follows the task back
    // to the reminder's.
    editing.Reset(false);
    EXPECT_EQ(form.mode, Q("一次"));
    EXPECT_EQ(form.task, Q("提醒"));
    EXPECT_EQ(form.type, Q("普通提醒"));
    EXPECT_EQ(form.shutdownDelay, Q("30"));
    EXPECT_FALSE(form.forced);
    EXPECT_EQ(form.taskPanel, TaskPanel::Advance);
}

TEST_F(EditingRig, ResetStartsAtTheMonthCalendarsSelectedDay)
{
    // Set before open(), since the start date is filled in while opening. The day comes from the
    // calendar, the time of day from the clock.
    editing.setCalendarSelection([] { return std::optional<DateTime>(At(2025, 7, 4)); });
    open(Thursday);
    EXPECT_EQ(form.startDate, (DateFields{ "2025", "07", "04" }));
    EXPECT_EQ(form.startTime, (TimeFields{ "10", "20", "30" }));
}

TEST_F(EditingRig, TheMusicBoxStartsWithTheLastSavedMusicAndTheDialogWithItsFolder)
{
    // Written before open(), because the music box takes its value from the settings at that
    // point.
    settings.Write(SettingKeys::NextReminderMusic, Q("/music/a.mp3"));
    open(Thursday);
    EXPECT_EQ(form.music, Q("/music/a.mp3"));
    editing.ChooseMusic(Q("/home/u/歌/b.wav"));
    EXPECT_EQ(form.music, Q("/home/u/歌/b.wav"));
    // The folder follows the file just chosen, not the one in the settings.
    EXPECT_EQ(editing.MusicFolder(), Q("/home/u/歌"));
}

TEST_F(EditingRig, OpeningAReminderThatIsGoneOpensNothing)
{
    clock.set(Thursday);
    // Calls the editor directly, because the rig's open() would empty the messages before they can
    // be checked. The store is new for each test, so it holds no reminder with this id.
    EXPECT_FALSE(editing.Open(4711));
    EXPECT_EQ(messages, QStringList{ Q("该提醒不存在或已删除！") });
    EXPECT_FALSE(editing.isChange());
}

} // namespace
} // namespace tavrin
