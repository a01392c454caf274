/*
 * Drives the reminder editor's Save against a real store and checks three outcomes: the row that
 * lands there, the state the form is left in, and the messages shown. Tests open the editor at a
 * fixed moment, alter the form directly or through the editor's Choose, Pick and Toggle calls,
 * then save and read the row back by id. The parameterised suites hand that middle step over as a
 * function, so one test body serves a whole table of cases. The order open, choose, fill, save
 * matters, because opening loads the form and choosing a mode, task or label changes what the
 * later fields mean.
 */
#include "EditingRig.h"

#include "base/ByteText.h"

#include <functional>
#include <limits>

namespace tavrin {
namespace {

using Result = ReminderEditing::SaveResult;
using Setup = std::function<void(ReminderEditing&)>;

// Hour, minute and second differ from one another, so a swapped or dropped part shows up in a
// comparison. The year is a leap year, which the February cases rely on.
const DateTime Now = At(2024, 3, 14, 10, 20, 30);

struct CheckCase
{
    const char* name;
    Setup setup;
    // The complete expected output: one message, compared word for word.
    const char* message;
};

class SaveCheckTest : public EditingRig, public ::testing::WithParamInterface<CheckCase>
{
};

// A refusal must have no side effect: one message, an untouched form and an empty store. Comparing
// the whole message list also catches a Save that goes on checking after the first problem and
// reports a second one.
TEST_P(SaveCheckTest, StopsAtTheFirstProblemAndStoresNothing)
{
    open(Now);
    form.content = Q("内容");
    GetParam().setup(editing);
    // Copied after the setup has run, so the later comparison measures what Save did and not what
    // the case itself changed.
    const EditorForm before = form;
    EXPECT_EQ(editing.Save().result, Result::Refused);
    EXPECT_EQ(messages, QStringList{ Q(GetParam().message) });
    EXPECT_EQ(form, before);
    EXPECT_EQ(manager.CountReminders(), 0);
}

// Builds a setup that selects a mode and then spoils one of its fields. Everything is captured by
// copy because the closure runs in the test body, after Mode has returned; the mode text is kept
// as a bare pointer, so pass a string literal.
Setup Mode(const char* mode, std::function<void(EditorForm&)> then = {})
{
    return [mode, then](ReminderEditing& e) {
        // The mode comes first, so that a value filled in by the choice cannot replace the change
        // made by the case.
        e.ChooseMode(Q(mode));
        // An empty std::function throws when called, and the default argument is one.
        if (then)
            then(e.form());
    };
}

// Turns the date boxes into a range without touching the end date. That still equals the start
// date after opening, so Range on its own is the case of a range ending on its start.
void Range(EditorForm& f)
{
    f.dateLabel = Q("开始日期：");
    f.endDateShown = true;
}

// Cases that spoil two fields pin the order of the checks: with yearly month and day both empty,
// the month is reported. The first string of a case becomes part of the test's name, so it has to
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveCheckTest,
    ::testing::Values(
        CheckCase{"Year", [](ReminderEditing& e) { e.form().startDate.year.clear(); }, "提醒输入 年份"},
        CheckCase{"YearBeforeMode",
                  [](ReminderEditing& e) {
                      // Year and mode are both missing; the message names the year, so the date is
                      // checked before the mode.
                      e.form().startDate.year.clear();
                      e.form().mode.clear();
                  },
                  "提醒输入 年份"},
        CheckCase{"Month", [](ReminderEditing& e) { e.form().startDate.month.clear(); }, "提醒输入 月份"},
        CheckCase{"Day", [](ReminderEditing& e) { e.form().startDate.day.clear(); }, "提醒输入 日"},
        CheckCase{"Hour", [](ReminderEditing& e) { e.form().startTime.hour.clear(); }, "请输入 小时"},
        CheckCase{"Minute", [](ReminderEditing& e) { e.form().startTime.minute.clear(); }, "请输入 分钟"},
        CheckCase{"Second", [](ReminderEditing& e) { e.form().startTime.second.clear(); }, "请输入 秒"},
        CheckCase{"EndDay", Mode("每天", [](EditorForm& f) { Range(f), f.endDate.day.clear(); }), "提醒输入 年份"},
        CheckCase{"HiddenEndDayIsNotChecked", [](ReminderEditing& e) {
                      // The range is not shown, so the missing end day must be passed over.
                      // Clearing the mode as well makes Save refuse at a later check, whose
                      // message proves that the end day did not stop it.
                      e.form().endDate.day.clear();
                      e.form().mode.clear();
                  },
                  "请选择 提醒方式"},
        CheckCase{"Task", [](ReminderEditing& e) { e.form().task.clear(); }, "请选择 提醒任务"},
        CheckCase{"Type", [](ReminderEditing& e) { e.form().type.clear(); }, "请输入提醒类型！"},
        CheckCase{"MonthlyDay", Mode("每月", [](EditorForm& f) { f.monthlyDay.clear(); }), "请选择 提醒日"},
        CheckCase{"YearlyMonth", Mode("每年", [](EditorForm& f) { f.yearlyMonth.clear(), f.yearlyDay.clear(); }),
                  "请选择 提醒月份"},
        CheckCase{"YearlyDay", Mode("每年", [](EditorForm& f) { f.yearlyDay.clear(); }), "请选择 提醒日"},
        CheckCase{"RepeatTime", Mode("循环", [](EditorForm& f) { f.repeatTime.clear(); }), "请输入 重复时间"},
        CheckCase{"RepeatUnit", Mode("循环", [](EditorForm& f) { f.repeatUnit.clear(); }),
                  "重复单位 不能为空，请重新选择 重复单位！"},
        CheckCase{"LunarYear", Mode("农历(一次)", [](EditorForm& f) { f.lunarYear.clear(); }), "请选择 农历年份"},
        CheckCase{"LunarMonth", Mode("农历(一次)", [](EditorForm& f) { f.lunarMonth.clear(); }), "请选择 农历月份"},
        CheckCase{"LunarDay", Mode("农历(一次)", [](EditorForm& f) { f.lunarDay.clear(); }), "请选择 农历日"},
        CheckCase{"LunarMonthlyDay", Mode("农历(每月)", [](EditorForm& f) { f.lunarMonthlyDay.clear(); }),
                  "请选择 农历日"},
        CheckCase{"LunarYearlyMonth", Mode("农历(每年)", [](EditorForm& f) { f.lunarYearlyMonth.clear(); }),
                  "请选择 农历月份"},
        CheckCase{"LunarYearlyDay", Mode("农历(每年)", [](EditorForm& f) { f.lunarYearlyDay.clear(); }),
                  "请选择 农历日"},
        CheckCase{"RepeatZero", Mode("循环", [](EditorForm& f) { f.repeatTime = Q("0"); }), "重复时间必须大于0！"},
        CheckCase{"RepeatHalf", Mode("循环", [](EditorForm& f) { f.repeatTime = Q("0.5"); }), "重复时间必须大于0！"},
        CheckCase{"RepeatNegative", Mode("循环", [](EditorForm& f) { f.repeatTime = Q("-3"); }),
                  "重复时间必须大于0！"},
        CheckCase{"RangeEndingOnItsStart", Mode("每天", Range), "结束日期 必须大于 开始日期！"},
        CheckCase{"RangeEndingBeforeItsStart",
                  Mode("每天",
                       [](EditorForm& f) {
                           Range(f);
                           // 14 March 2023 against a start of 14 March 2024.
                           f.endDate.year = Q("2023");
                       }),
                  "结束日期 必须大于 开始日期！"},
        CheckCase{"WindowEndingOnItsStart",
                  [](ReminderEditing& e) {
                      e.ChooseMode(Q("循环"));
                      // With this label a cyclic reminder gets an end time. It is left as filled
                      // in, equal to the start, and equality is refused just as an earlier end is.
                      e.ChooseTimeLabel(Q("开始时间"));
                  },
                  "结束时间 必须大于 开始时间！"},
        CheckCase{"WindowEndingBeforeItsStart",
                  [](ReminderEditing& e) {
                      e.ChooseMode(Q("循环"));
                      e.ChooseTimeLabel(Q("开始时间"));
                      // The start is 10:20:30, so any time in hour 09 lies before it.
                      e.form().endTime.hour = Q("09");
                  },
                  "结束时间 必须大于 开始时间！"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Only the content is typed, so the rest of the row shows the defaults. The title is copied from
// the content, and the five moments all take the time of the save.
TEST_F(EditingRig, ANewReminderTakesTheDefaultsAndTheEditorStaysEmpty)
{
    open(Now);
    form.content = Q("买菜");
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    EXPECT_GT(outcome.reminder.id, 0);
    const ReminderRecord stored = row(outcome.reminder.id);
    EXPECT_EQ(stored.txbt, Q("买菜"));
    EXPECT_EQ(stored.txnr, Q("买菜"));
    EXPECT_EQ(stored.txfs, ReminderKind::Once);
    EXPECT_EQ(stored.txrw, ReminderTask::Remind);
    EXPECT_EQ(stored.txlx, Q("普通提醒"));
    EXPECT_EQ(stored.ksdate, Now);
    EXPECT_EQ(stored.jsdate, Now);
    EXPECT_EQ(stored.kstime, Now);
    EXPECT_EQ(stored.jstime, Now);
    EXPECT_EQ(stored.txdate, Now);
    // The cycle and delay defaults are stored even though a once reminder that merely reminds has
    // no cycle and no shutdown. Rows built by hand for comparison need the same values.
    EXPECT_EQ(stored.cfsj, 2);
    EXPECT_EQ(stored.cfdw, CycleUnit::Minute);
    EXPECT_EQ(stored.tqdw, TimeUnit::Minute);
    EXPECT_EQ(stored.gjys, 30);
    // The caller gets the record exactly as it was stored, including the new id.
    EXPECT_EQ(stored, outcome.reminder);
    // After an add the editor is ready for another new reminder, not for a change of the one just
    // saved.
    EXPECT_FALSE(editing.isChange());
    EXPECT_TRUE(form.title.isEmpty());
    EXPECT_TRUE(form.content.isEmpty());
    EXPECT_EQ(file.ReadSetting(QStringLiteral("tx"), QStringLiteral("txyy")), QString());
}

// No text is typed here. The task supplies its own, which takes the place of the text derived from
// the mode and goes into both title and content.
TEST_F(EditingRig, TheShutdownTaskStoresItsForcedTextAndDelay)
{
    open(Now);
    editing.ChooseTask(Q("关机"));
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    const ReminderRecord stored = row(outcome.reminder.id);
    EXPECT_EQ(stored.txrw, ReminderTask::ShutDown);
    EXPECT_EQ(stored.qzzx, 1);
    EXPECT_EQ(stored.gjys, 30);
    EXPECT_EQ(stored.txnr, Q("关机(不等待其它程序结束，直接关机！）"));
    EXPECT_EQ(stored.txbt, Q("关机(不等待其它程序结束，直接关机！）"));
}

struct TextCase
{
    const char* name;
    Setup setup;
    // Title and content are the expected columns, not input; the setup does the typing.
    QString title;
    QString content;
};

class DefaultTextTest : public EditingRig, public ::testing::WithParamInterface<TextCase>
{
};

// A missing title or content is taken from the other. When both are missing, the mode's name
// followed by 提醒 fills the two of them, as 每周 gives 每周提醒.
TEST_P(DefaultTextTest, FillsTitleAndContentFromEachOther)
{
    open(Now);
    GetParam().setup(editing);
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    EXPECT_EQ(row(outcome.reminder.id).txbt, GetParam().title);
    EXPECT_EQ(row(outcome.reminder.id).txnr, GetParam().content);
}

const QString HundredChinese = QString(100, QChar(u'汉'));

// A title made from content is cut: 100 characters of content give a title of the first 41, while
// the content column keeps all 100.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultTextTest,
    ::testing::Values(
        TextCase{ "TitleOnly", [](ReminderEditing& e) { e.form().title = Q("开会"); }, Q("开会"), Q("开会") },
        TextCase{
            "BothEmptyWeekly", [](ReminderEditing& e) { e.ChooseMode(Q("每周")); }, Q("每周提醒"), Q("每周提醒") },
        TextCase{ "BothEmptyDaily", [](ReminderEditing& e) { e.ChooseMode(Q("每天")); }, Q("每天提醒"), Q("每天提醒") },
        TextCase{ "LongContentGivesA41CharacterTitle",
            [](ReminderEditing& e) { e.form().content = QString(100, QChar(u'汉')); }, QString(41, QChar(u'汉')),
            QString(100, QChar(u'汉')) },
        TextCase{ "BothKept",
            [](ReminderEditing& e) {
                // Both are filled in and differ, so neither may overwrite the other.
                e.form().title = Q("t");
                e.form().content = Q("c");
            },
            Q("t"), Q("c") }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Under the countdown label the start time boxes hold a length: 1 h 30 min 15 s is 3600 + 1800 +
// 15 = 5415 seconds.
TEST_F(EditingRig, ACountdownStartsItsSecondsAfterTheSave)
{
    open(Now);
    editing.ChooseTimeLabel(Q("倒计时间"));
    form.startTime = { Q("1"), Q("30"), Q("15") };
    // Time passes between opening and saving. The countdown must run from the save, so the target
    // is 10:20:37 plus 1:30:15, which is 11:50:52.
    clock.advance(7);
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    const ReminderRecord stored = row(outcome.reminder.id);
    EXPECT_EQ(stored.djsj, 5415);
    EXPECT_EQ(stored.ksdate, Now.addSeconds(7 + 5415));
    EXPECT_EQ(stored.jsdate, stored.ksdate);
    EXPECT_EQ(stored.jstime, stored.ksdate);
}

// Fractions are cut off, not rounded, so 2.9 becomes 2; by the same rule the 0.5 in the refusal
// table counts as zero. A number too large for 32 bits stops at the maximum instead of wrapping
// round to a wrong or negative value.
TEST_F(EditingRig, NumbersAreWholeAndSaturate)
{
    open(Now);
    editing.ChooseMode(Q("循环"));
    form.repeatTime = Q("2.9");
    form.repeatCount = Q("99999999999");
    form.closeAfter = Q("99999999999");
    form.content = Q("x");
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    const ReminderRecord stored = row(outcome.reminder.id);
    EXPECT_EQ(stored.cfsj, 2);
    EXPECT_EQ(stored.cfcs, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(stored.gbcksj, std::numeric_limits<int32_t>::max());
}

// Values typed straight into the form skip the correction made when a box loses the focus, so Save
// has to make it itself.
TEST_F(EditingRig, TheSaveNormalisesBoxesThatNeverLostTheFocus)
{
    open(Now);
    form.startDate = { Q("2024"), Q("2"), Q("31") };
    form.startTime = { Q("25"), Q("5"), Q("0") };
    form.content = Q("x");
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    // Day 31 is pulled back to the last day of February 2024, the 29th. Hour 25 is replaced by the
    // current hour, 10, while the valid minute 5 and second 0 stay.
    EXPECT_EQ(row(outcome.reminder.id).ksdate, At(2024, 2, 29, 10, 5, 0));
    EXPECT_EQ(form.startDate, (DateFields{ "2024", "03", "14" })); // the editor was reset

    open(Now);
    form.startDate.month = Q("13");
    form.content = Q("y");
    ASSERT_EQ(editing.Save().result, Result::Added);
    // Month 13 falls back to the current month, which brings the whole start back to Now.
    EXPECT_EQ(manager.cache().last().ksdate, Now);
}

TEST_F(EditingRig, ADailyWindowEndsOnItsStartDay)
{
    open(Now);
    editing.ChooseMode(Q("循环"));
    editing.ChooseTimeLabel(Q("开始时间"));
    form.startTime = { Q("09"), Q("00"), Q("00") };
    form.endTime = { Q("17"), Q("30"), Q("00") };
    // Far off on purpose: the window lies within one day, so the end takes its date from the start
    // day and the year 2030 must not reach the row.
    form.endDate = { Q("2030"), Q("01"), Q("01") };
    form.content = Q("x");
    const auto outcome = editing.Save();
    ASSERT_EQ(outcome.result, Result::Added);
    const ReminderRecord stored = row(outcome.reminder.id);
    EXPECT_EQ(stored.ksdate, At(2024, 3, 14, 9));
    EXPECT_EQ(stored.jsdate, At(2024, 3, 14, 17, 30));
    EXPECT_EQ(stored.jstime, At(2024, 3, 14, 17, 30));
}

// For this unit the moment of saving counts and the date boxes do not. They say 2025, yet the five
// stored moments are three seconds after Now.
TEST_F(EditingRig, AMinuteFromLoadCycleStartsAtTheSave)
{
    open(Now);
    editing.ChooseMode(Q("循环"));
    editing.PickRepeatUnit(Q("分~"));
    form.startDate = { Q("2025"), Q("01"), Q("01") };
    form.content = Q("x");
    clock.advance(3);
    ASSERT_EQ(editing.Save().result, Result::Added);
    const ReminderRecord& stored = manager.cache().last();
    EXPECT_EQ(stored.cfdw, CycleUnit::MinuteFromLoad);
    for (DateTime moment : { stored.ksdate, stored.jsdate, stored.kstime, stored.jstime, stored.txdate })
        EXPECT_EQ(moment, Now.addSeconds(3));
}

TEST_F(EditingRig, AfterANewReminderTheKeptSettingDecidesWhatStays)
{
    for (const bool keep : { true, false }) {
        // Written before the editor is opened, so the setting is in place whether it is read on
        // opening or on saving.
        settings.WriteSwitch(SettingKeys::EditorKeepsSettings, keep);
        open(Now);
        editing.ChooseMode(Q("每周"));
        editing.ChooseTask(Q("关闭显示器"));
        form.title = Q("t");
        ASSERT_EQ(editing.Save().result, Result::Added);
        // With the setting on, mode and task survive the save; with it off they return to 一次 and
        // 提醒. Title and content are cleared both times, since they belong to the reminder just
        // stored.
        EXPECT_EQ(form.mode, keep ? Q("每周") : Q("一次")) << keep;
        EXPECT_EQ(form.task, keep ? Q("关闭显示器") : Q("提醒")) << keep;
        EXPECT_TRUE(form.title.isEmpty());
        EXPECT_TRUE(form.content.isEmpty());
    }
}

TEST_F(EditingRig, AChangeReplacesItsRowAndACopyAddsANewOne)
{
    open(Now);
    form.content = Q("原来");
    form.type = Q("工作");
    const int32_t id = editing.Save().reminder.id;
    // Saving adds a type the list did not have yet.
    EXPECT_TRUE(form.typeList.contains(Q("工作")));

    open(Now, id);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(editing.isChange());
    // An exact comparison: reopening must not list the type twice.
    EXPECT_EQ(form.typeList, QStringList{ Q("工作") });
    form.content = Q("改过");
    const auto changed = editing.Save();
    EXPECT_EQ(changed.result, Result::Changed);
    EXPECT_EQ(changed.reminder.id, id);
    EXPECT_EQ(row(id).txnr, Q("改过"));
    EXPECT_EQ(manager.CountReminders(), 1);

    // The third argument opens the reminder as a copy. The fields are loaded, but the editor is
    // not in change mode, so Save inserts a row with a new id and leaves the source row alone.
    open(Now, id, true);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(editing.isChange());
    EXPECT_EQ(form.content, Q("改过"));
    const auto copied = editing.Save();
    EXPECT_EQ(copied.result, Result::Added);
    EXPECT_NE(copied.reminder.id, id);
    EXPECT_EQ(manager.CountReminders(), 2);
    EXPECT_EQ(row(id).txnr, Q("改过"));
}

TEST_F(EditingRig, AFailedSaveSaysSoAndKeepsTheFields)
{
    open(Now);
    form.content = Q("内容");
    form.music = Q("/m/a.mp3");
    form.type = Q("新类型");
    // Closed after opening, so the form is loaded normally and it is the write that fails.
    manager.CloseStore();
    EXPECT_EQ(editing.Save().result, Result::Failed);
    EXPECT_EQ(messages, QStringList{ Q("保存提醒失败!") });
    EXPECT_EQ(form.content, Q("内容"));
    // The new type stays in the list although its reminder was not stored.
    EXPECT_TRUE(form.typeList.contains(Q("新类型")));
    // The music is remembered even so.
    EXPECT_EQ(settings.Read(SettingKeys::NextReminderMusic), Q("/m/a.mp3"));
}

// Load → save of a stored reminder must give back every column it had.
struct RoundTripCase
{
    const char* name;
    Setup make; // fills a new editor
};

class RoundTripTest : public EditingRig, public ::testing::WithParamInterface<RoundTripCase>
{
};

// The editor is opened and saved again without any edit. Opening three days later exposes a column
// that is refilled from the clock instead of the row, because its value would move.
TEST_P(RoundTripTest, SavingAnOpenedReminderLeavesEveryColumnAsItWas)
{
    open(Now);
    GetParam().make(editing);
    const auto made = editing.Save();
    ASSERT_EQ(made.result, Result::Added) << messages.join(u'|').toStdString();
    // Read from the store rather than taken from the form, so both sides of the comparison have
    // been through the same columns.
    const ReminderRecord before = row(made.reminder.id);

    open(Now.addDays(3), made.reminder.id);
    ASSERT_TRUE(opened);
    EXPECT_EQ(editing.Save().result, Result::Changed) << messages.join(u'|').toStdString();
    EXPECT_EQ(row(made.reminder.id), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTripTest,
    ::testing::Values(RoundTripCase{ "Once",
                          [](ReminderEditing& e) {
                              e.form().content = Q("once");
                              e.form().music = Q("/m/a.mp3");
                              e.form().program = Q("/usr/bin/true");
                              // The single quotes must come back unchanged; in SQL text they would
                              // end a string literal unless escaped or bound.
                              e.form().web = Q("https://example.org/?q='x'");
                              e.form().advance = Q("3");
                              e.PickAdvanceUnit(Q("时"));
                              e.form().closeAfter = Q("20");
                              e.ToggleNoPopup();
                          } },
        RoundTripCase{ "DailyWithoutWeekend",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每天"));
                // Days are numbered 1 to 7 from Sunday, so these two calls flip Sunday and
                // Saturday.
                e.ToggleWeekday(1);
                e.ToggleWeekday(7);
            } },
        RoundTripCase{ "DailyRange",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每天"));
                e.form().dateLabel = Q("开始日期：");
                e.form().endDateShown = true;
                // Later than the start of 14 March; otherwise the first save would be refused and
                // there would be no row to compare.
                e.form().endDate = { Q("2024"), Q("04"), Q("01") };
            } },
        RoundTripCase{ "Weekly",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每周"));
                e.ToggleWeekday(2);
            } },
        RoundTripCase{ "Monthly",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每月"));
                e.PickMonthlyDay(Q("31"));
            } },
        RoundTripCase{ "Yearly",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("每年"));
                e.PickYearlyMonth(Q("2"));
                // 29 February exists only in leap years and is already past on 14 March 2024. The
                // row must still come back as it was.
                e.PickYearlyDay(Q("29"));
            } },
        RoundTripCase{ "CyclicWindow",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("循环"));
                e.form().repeatTime = Q("15");
                e.PickRepeatCountUnit(Q("次~"));
                e.form().repeatCount = Q("4");
                e.ChooseTimeLabel(Q("开始时间"));
                // The window runs from hour 10 to hour 18, which satisfies the rule that the end
                // lies after the start.
                e.form().endTime.hour = Q("18");
            } },
        RoundTripCase{ "LunarOnce",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("农历(一次)"));
                // The year goes first, since which months a lunar year has, and how long they are,
                // depends on the year.
                e.PickLunarOnceYear(Q("2025"));
                e.PickLunarOnceMonth(Q("八"));
            } },
        RoundTripCase{ "LunarMonthly",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("农历(每月)"));
                e.PickLunarMonthlyDay(Q("十五"));
            } },
        RoundTripCase{ "LunarYearly",
            [](ReminderEditing& e) {
                e.ChooseMode(Q("农历(每年)"));
                e.PickLunarYearlyMonth(Q("十二"));
            } },
        RoundTripCase{ "Restart",
            [](ReminderEditing& e) {
                e.ChooseTask(Q("重启"));
                e.ToggleForced();
                // Differs from the default of 30, and the forced flag has just been flipped, so
                // opening the row must not apply the task's defaults again.
                e.form().shutdownDelay = Q("90");
            } },
        RoundTripCase{ "Lock", [](ReminderEditing& e) { e.ChooseTask(Q("锁定计算机")); } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The row is built by hand and stored through the manager, then opened and saved by the editor.
// Both lunar kinds are tried because each has its own month and day boxes.
TEST_F(EditingRig, ALeapMonthLunarReminderStaysInTheLeapMonth)
{
    for (const int32_t kind : { ReminderKind::LunarOnce, ReminderKind::LunarYearly }) {
        // 2023 has a leap second month; its fifth day is 2023-03-26.
        ReminderRecord r;
        r.txfs = kind;
        r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = At(2023, 3, 26, 8);
        // The plain month number, without a leap mark; the form must nevertheless show 二[闰月].
        r.txmonth = Q("2");
        r.txdays = Q("5");
        r.nlyear = 2023;
        r.nlry = 1;
        r.txlx = Q("普通提醒");
        r.txbt = r.txnr = Q("闰月");
        // From here on these are the editor's own defaults. Saving writes them too, so other
        // values could make the final comparison of the whole row fail.
        r.cfsj = 2;
        r.cfdw = CycleUnit::Minute;
        r.tqdw = TimeUnit::Minute;
        r.gjys = 30;
        ASSERT_EQ(manager.SaveReminder(r), 1);
        const ReminderRecord before = row(r.id);

        // The lunar year 2024 has no leap month, so the month can be shown correctly only if the
        // year comes from the row and not from the clock.
        open(Now, r.id);
        ASSERT_TRUE(opened);
        const QString month = kind == ReminderKind::LunarOnce ? form.lunarMonth : form.lunarYearlyMonth;
        EXPECT_EQ(month, Q("二[闰月]"));
        const QStringList days = kind == ReminderKind::LunarOnce ? form.lunarDayList : form.lunarYearlyDayList;
        // The leap second month of 2023 has 29 days and the ordinary second month has 30, so the
        // length tells which of them the list was built for.
        EXPECT_EQ(days.size(), 29);
        ASSERT_EQ(editing.Save().result, Result::Changed);
        EXPECT_EQ(row(r.id), before);
    }
}

TEST_F(EditingRig, ASavedDailyReminderShowsItsDays)
{
    ReminderRecord r;
    r.txfs = ReminderKind::Daily;
    r.ksdate = r.jsdate = r.kstime = r.jstime = r.txdate = At(2024, 3, 14, 8);
    // The days without a reminder, joined by a dash. It names days 1 and 7, not a span from 1 to
    // 7, so just the first and last boxes are off.
    r.notxweek = Q("1-7");
    r.txbt = r.txnr = r.txlx = Q("x");
    ASSERT_EQ(manager.SaveReminder(r), 1);
    open(Now, r.id);
    EXPECT_EQ(form.modePanel, ModePanel::Weekdays);
    // The extra parentheses keep the commas of the type and the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(form.weekdays, (std::array<bool, 7>{ 0, 1, 1, 1, 1, 1, 0 }));
    EXPECT_FALSE(form.dateBoxesEnabled);
}

TEST_F(EditingRig, ACountdownOpensAsItsLengthWithTheDatesLocked)
{
    open(Now);
    editing.ChooseTimeLabel(Q("倒计时间"));
    form.startTime = { Q("2"), Q("03"), Q("04") };
    const int32_t id = editing.Save().reminder.id;
    open(Now, id);
    EXPECT_EQ(form.timeLabel, Q("倒计时间："));
    // The boxes must show the length again, padded to two digits, and not the stored target time,
    // which is 12:23:34 here.
    EXPECT_EQ(form.startTime, (TimeFields{ "02", "03", "04" }));
    EXPECT_FALSE(form.dateBoxesEnabled);
    EXPECT_FALSE(form.endDateShown);
    EXPECT_FALSE(form.endTimeShown);
}

} // namespace
} // namespace tavrin
