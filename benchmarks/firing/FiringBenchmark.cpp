// The per-second work of the firing: handing due reminders over, and the monitor tick's
// idle poll against a real X server (an Xvfb the benchmark starts).
#include "VirtualDisplay.h"

#include "platform/BootUpTime.h"
#include "platform/X11Connection.h"
#include "platform/X11InputActivity.h"
#include "platform/standin/StandInPlatform.h"
#include "reminders/engine/firing/MonitorTick.h"
#include "reminders/engine/firing/PopupHandOver.h"
#include "reminders/engine/firing/PopupQueue.h"
#include "reminders/engine/firing/ReminderListPanelHook.h"
#include "reminders/engine/firing/ReminderSource.h"
#include "reminders/engine/firing/ReminderTick.h"
#include "reminders/engine/firing/ShutdownCountdown.h"
#include "reminders/engine/firing/SilentActions.h"
#include "reminders/engine/firing/SystemActions.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace tavrin;

namespace {

class FixedSource final : public ReminderSource
{
public:
    void DueReminders(DateTime, ReminderList& due) override { due = list; }
    int32_t ReminderState(const ReminderRecord&, DateTime) const override { return DisplayState::Active; }
    ReminderList list;
};

class QuietPopup final : public PopupHandOver
{
public:
    PopupQueue& popupQueue() override { return queue; }
    bool isOpen() const override { return true; }
    void open() override {}
    void ShowNewestReminder() override {}
    PopupQueue queue;
};

class QuietListPanel final : public ReminderListPanelHook
{
public:
    bool mainWindowExists() const override { return true; }
    void replaceListedReminder(const ReminderRecord&) override {}
    void redrawCurrentPage() override {}
};

// One second in which n pop-up reminders fall due: each is copied into the pop-up's queue.
void BM_ReminderTickHandOver(benchmark::State& state)
{
    StandInPlatform platform;
    SystemActions actions(platform.power, platform.session, platform.monitor);
    ShutdownCountdown countdown(actions);
    SilentActions silent(platform.music, platform.launcher);
    FixedSource source;
    QuietPopup popup;
    QuietListPanel listPanel;
    for (int i = 0; i < state.range(0); ++i) {
        ReminderRecord r;
        r.id = i + 1;
        r.txbt = QStringLiteral("提醒标题 %1").arg(i);
        r.txnr = QStringLiteral("提醒内容：开会、交报告、给家里打电话。");
        source.list.append(r);
    }
    ReminderTick tick(source, countdown, actions, silent, popup, listPanel);
    const DateTime second = DateTime::fromParts(2024, 3, 1, 9, 0, 0);
    for (auto _ : state) {
        tick.run(second);
        popup.queue.clear();
    }
}
BENCHMARK(BM_ReminderTickHandOver)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The monitor tick with the idle action on: pointer, keys and buttons, and the screen
// saver's idle time, asked of the X server once a second.
void BM_MonitorTickIdlePoll(benchmark::State& state)
{
    platformtest::VirtualDisplay display;
    if (!display.isUp()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    X11Connection connection(display.name());
    X11InputActivity input(connection);
    BootUpTime upTime;
    StandInPlatform platform;
    SystemActions actions(platform.power, platform.session, platform.monitor);
    ShutdownCountdown countdown(actions);
    MonitorSettings settings;
    settings.idleAction = true;
    settings.idleMinutes = 100000;
    settings.timedShutdown = true;
    settings.timedShutdownMinutes = 100000000;
    MonitorTick monitor(upTime, input, countdown, actions, settings);
    for (auto _ : state)
        monitor.run();
}
BENCHMARK(BM_MonitorTickIdlePoll)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
