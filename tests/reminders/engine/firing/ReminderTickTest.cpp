#include "CountdownRig.h"
#include "StandInWindows.h"

#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderSource.h"
#include "reminders/engine/firing/ReminderTick.h"
#include "reminders/engine/firing/SilentActions.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrin;
using tavrin::firingtest::StandInListPanel;
using tavrin::firingtest::StandInPopup;

namespace {

// All plans and runs are offsets from this fixed moment, so no test depends on the real clock.
const DateTime Noon = DateTime::fromParts(2024, 5, 1, 12, 0, 0);

// Hands out the due lists the test planned for each second.
class ScriptedReminderSource final : public ReminderSource
{
public:
    // A second without a plan yields an empty list, and that replaces whatever the caller's list
    // held before.
    void DueReminders(DateTime now, ReminderList& due) override { due = plan.value(now.seconds()); }
    int32_t ReminderState(const ReminderRecord& reminder, DateTime) const override
    {
        // An id without an entry counts as Active, so a test sets states just for the reminders it
        // wants finished.
        return states.value(reminder.id, DisplayState::Active);
    }

    // Keyed by DateTime::seconds(), the same value plan() in the fixture computes; any other key
    // would never be found.
    QHash<int64_t, ReminderList> plan;
    QHash<int32_t, int32_t> states;
};

ReminderRecord Task(int32_t id, int32_t task)
{
    ReminderRecord r;
    r.id = id;
    r.txrw = task;
    return r;
}

// The seconds become the length of the countdown and forced becomes the force flag: 30 and true
// show 30 in the window and end in "powerOff force".
ReminderRecord SystemTask(int32_t id, int32_t task, int32_t seconds, bool forced)
{
    ReminderRecord r = Task(id, task);
    r.gjys = seconds;
    r.qzzx = forced ? 1 : 0;
    return r;
}

class ReminderTickTest : public ::testing::Test
{
protected:
    // Planning the same offset twice replaces the first list, so reminders due together must be
    // passed in one call.
    void plan(int64_t secondsAfterNoon, ReminderList due) { source.plan.insert(Noon.addSeconds(secondsAfterNoon).seconds(), due); }
    void runSecond(int64_t secondsAfterNoon) { tick.run(Noon.addSeconds(secondsAfterNoon)); }

    // What the platform and the windows were asked to do, in order.
    QStringList everything() const { return rig.platform.calls() + windows; }

    ReminderRecord silentReminder(int32_t id)
    {
        ReminderRecord r = Task(id, ReminderTask::Remind);
        // This value sends the reminder to the silent actions; records from Task() leave it alone
        // and reach the pop-up.
        r.txdz = 1;
        r.txyy = musicFile;
        r.txwy = QStringLiteral("example.cn/%1").arg(id);
        return r;
    }

    firingtest::CountdownRig rig;
    QTemporaryDir dir;
    // Initialised from dir, so it has to stay declared after it. The file must really exist,
    // because missing music is skipped without a call.
    QString musicFile = [this] {
        const QString path = dir.filePath(QStringLiteral("bell.wav"));
        // The temporary QFile closes at the end of the statement and leaves an empty file, which
        // is enough here.
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }();
    // Shared by popup and listPanel, so the order between these two is kept. everything() puts it
    // after the platform calls, so the order between a platform call and a window call is not
    // visible there.
    QStringList windows;
    ScriptedReminderSource source;
    StandInPopup popup{windows};
    StandInListPanel listPanel{windows};
    SilentActions silent{rig.platform.music, rig.platform.launcher};
    // Members are initialised in declaration order, so the tick stays below everything it is built
    // from.
    ReminderTick tick{source, rig.countdown, rig.actions, silent, popup, listPanel};
};

} // namespace

TEST_F(ReminderTickTest, ForcedShutdownReminderCountsDownThenShutsDown)
{
    plan(0, {SystemTask(1, ReminderTask::ShutDown, 30, true)});
    runSecond(0);
    EXPECT_EQ(rig.view.opened, 1);
    EXPECT_EQ(rig.view.shownAction, CountdownAction::ShutDown);
    EXPECT_EQ(rig.view.shownSeconds, 30);
    EXPECT_TRUE(popup.queue.isEmpty());

    // Thirty ticks take the countdown from 30 to 0, where the system action is called.
    rig.tick(30);
    EXPECT_EQ(rig.platform.calls(), QStringList{"powerOff force"});
}

TEST_F(ReminderTickTest, LogOffAndRestartRemindersUseTheirOwnActions)
{
    const struct {
        int32_t task;
        bool forced;
        CountdownAction shown;
        const char* call;
    } cases[] = {
        {ReminderTask::LogOff, false, CountdownAction::LogOff, "logOff"},
        {ReminderTask::Restart, false, CountdownAction::Restart, "reboot"},
        {ReminderTask::Restart, true, CountdownAction::Restart, "reboot force"},
    };
    // Each case gets a second of its own (0, 1, 2), so its plan and its run share a fresh key.
    int64_t second = 0;
    for (const auto& c : cases) {
        rig.platform.log.clear();
        plan(second, {SystemTask(1, c.task, 5, c.forced)});
        runSecond(second++);
        EXPECT_EQ(rig.view.shownAction, c.shown) << c.call;
        rig.tick(5);
        EXPECT_EQ(rig.platform.calls(), QStringList{c.call});
        // Without this the window still counts as open and the next case's countdown would be
        // refused.
        rig.countdown.windowClosed();
    }
}

TEST_F(ReminderTickTest, ASecondShutdownReminderDuringTheCountdownIsIgnored)
{
    plan(0, {SystemTask(1, ReminderTask::ShutDown, 30, false)});
    plan(10, {SystemTask(2, ReminderTask::Restart, 5, true)});
    runSecond(0);
    rig.tick(10);
    runSecond(10);
    EXPECT_EQ(rig.view.opened, 1);
    // 30 less 10 ticks; a restart that had taken over would show 5.
    EXPECT_EQ(rig.countdown.secondsLeft(), 20);

    rig.tick(20);
    // The call has no force, so the ignored reminder did not leave its flag behind either.
    EXPECT_EQ(rig.platform.calls(), QStringList{"powerOff"});
}

TEST_F(ReminderTickTest, MonitorOffAndLockActAtOnceWithoutPopup)
{
    plan(0, {Task(1, ReminderTask::MonitorOff)});
    plan(1, {Task(2, ReminderTask::LockComputer)});
    runSecond(0);
    runSecond(1);
    // Both redraws stand last because the window log is appended after the platform log; each
    // second asked for one.
    EXPECT_EQ(everything(), (QStringList{"monitorOff", "lock", "list redraw", "list redraw"}));
    EXPECT_EQ(rig.view.opened, 0);
}

TEST_F(ReminderTickTest, ReminderWithoutPopupRunsItsSilentActions)
{
    plan(0, {silentReminder(4)});
    runSecond(0);
    EXPECT_EQ(rig.platform.calls(), (QStringList{"music wave " + musicFile, "web http://example.cn/4"}));
    EXPECT_TRUE(popup.queue.isEmpty());
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(ReminderTickTest, PopupOpensThenShowsEachNewArrival)
{
    plan(0, {Task(1, ReminderTask::Remind)});
    plan(7, {Task(2, ReminderTask::Remind)});
    // The pop-up is closed, so this arrival opens it; at second 7 it is already open and is told
    // to show the newest.
    runSecond(0);
    runSecond(7);
    EXPECT_EQ(windows, (QStringList{"popup open 1", "list redraw", "popup newest 2", "list redraw"}));
    EXPECT_EQ(popup.queue.size(), 2);
    EXPECT_TRUE(rig.platform.calls().isEmpty()) << "the pop-up runs the arrival actions itself";
}

// Several reminders in one second: none of them may be passed over, whichever comes last.
TEST_F(ReminderTickTest, EveryReminderOfTheSameSecondIsHandedOver)
{
    // The silent reminder comes last here and first in the next plan, so neither position may
    // decide what happens to the other one.
    plan(0, {Task(1, ReminderTask::Remind), silentReminder(2)});
    plan(1, {silentReminder(3), Task(4, ReminderTask::Remind)});
    plan(2, {Task(5, ReminderTask::Remind), SystemTask(6, ReminderTask::LogOff, 9, false), silentReminder(7)});

    runSecond(0);
    // Two reminders were due, but the list is redrawn once for the whole second.
    EXPECT_EQ(everything(), (QStringList{"music wave " + musicFile, "web http://example.cn/2", "popup open 1", "list redraw"}));

    windows.clear();
    rig.platform.log.clear();
    runSecond(1);
    EXPECT_EQ(everything(), (QStringList{"music wave " + musicFile, "web http://example.cn/3", "popup newest 4", "list redraw"}));

    windows.clear();
    rig.platform.log.clear();
    runSecond(2);
    EXPECT_EQ(everything(), (QStringList{"music wave " + musicFile, "web http://example.cn/7", "popup newest 5", "list redraw"}));
    // The log-off has merely started counting, which is why no "logOff" appears among the calls
    // above.
    EXPECT_EQ(rig.view.shownAction, CountdownAction::LogOff);

    QList<int32_t> queued;
    // Queue positions start at 1. Ids 2, 3, 6 and 7 went elsewhere and must not be queued.
    for (int p = 1; p <= popup.queue.size(); ++p)
        queued.append(popup.queue.at(p).id);
    EXPECT_EQ(queued, (QList<int32_t>{1, 4, 5}));
}

TEST_F(ReminderTickTest, FinishedRemindersRefreshTheirListEntryWhenTheMainWindowExists)
{
    ReminderRecord passed = Task(11, ReminderTask::MonitorOff);
    ReminderRecord ended = Task(12, ReminderTask::MonitorOff);
    ReminderRecord active = Task(13, ReminderTask::MonitorOff);
    // Passed and RangeEnded count as finished and have their entries replaced; RangeActive does
    // not.
    source.states = {{11, DisplayState::Passed}, {12, DisplayState::RangeEnded}, {13, DisplayState::RangeActive}};
    plan(0, {passed, ended, active});
    plan(1, {passed});

    runSecond(0);
    EXPECT_EQ(windows, (QStringList{"list replace 11", "list replace 12", "list redraw"}));

    windows.clear();
    // Without a main window the entry is not replaced, yet the redraw is still requested.
    listPanel.exists = false;
    runSecond(1);
    EXPECT_EQ(windows, QStringList{"list redraw"});
}

TEST_F(ReminderTickTest, NothingDueDoesNothing)
{
    // No plan exists, so the due list is empty and not even a redraw follows.
    runSecond(0);
    EXPECT_TRUE(everything().isEmpty());
}
