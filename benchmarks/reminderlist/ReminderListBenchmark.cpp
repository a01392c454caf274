// The reminder list panel's page refill (on every scroll step; it must stay well under a
// frame) and today's window's reload of its day, both over 10,000 stored reminders.
#include "ReminderMix.h"

#include "../../tests/ui/DefaultSkinSession.h"
#include "../../tests/ui/WindowRig.h"

#include "base/Clock.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"
#include "reminders/windows/ReminderListLinks.h"
#include "reminders/windows/ReminderListPanel.h"
#include "reminders/windows/TodayWindow.h"
#include "store/BuiltInDatabase.h"
#include "ui/PanelArea.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tavrin;

namespace {

// Times the real reminder panel and today's window over one shared set of stored reminders. The
// first benchmark to run creates the application and the fixture, which writes the generated
// reminders to a temporary file and loads them into the manager. Each benchmark then builds its
// own panel or window on the fixture's services and times only the repeated call. The fixture
// lives until the program ends, so whatever a benchmark changes in it is seen by those that run
// later.
constexpr int ReminderCount = 10000;

// Does nothing for each request a panel or window may make, so no other window opens during a
// measurement. A note insert answers 0 and a removal answers false.
struct NoLinks final : ReminderListLinks
{
    void ShowPasswordPanel() override { }
    void OpenEditor(EditorMode, int32_t) override { }
    int32_t InsertNote(const QString&, const QString&, DateTime, DateTime) override { return 0; }
    bool RemoveNote(int32_t) override { return false; }
    void ShowNoteInList(int32_t) override { }
};

// 10,000 reminders of every kind in a reminder file, loaded.
struct Fixture
{
    // Any failure ends the program through qFatal, so the benchmarks can count on a loaded
    // manager. After one failed insert, ok stays false and the remaining inserts and the commit
    // are skipped.
    Fixture()
        : skin(uitest::DefaultSkinSession())
        , rig(*skin, clock)
        , area(SkinBoxes{}, nullptr)
    {
        const QString path = dir.filePath(QStringLiteral("tx.dat"));
        const QString key = QStringLiteral("benchmark");
        if (CreateDataFile(path, key, ReminderTable::Layout) != 1 || reminders.OpenStore(path, key) != 1)
            qFatal("no reminder file");
        bool ok = reminders.ExecuteSql(QStringLiteral("begin")) == 1;
        for (const ReminderRecord& reminder : bench::ReminderMix(ReminderCount))
            ok = ok
                && reminders.ExecuteSql(
                       ReminderTable::InsertStatement(), ReminderTable::InsertParams(reminder, clock.now()))
                    == 1;
        ok = ok && reminders.ExecuteSql(QStringLiteral("commit")) == 1;
        if (!ok || reminders.LoadReminders() != 1)
            qFatal("no reminders");
        area.resize(1096, 588);
    }

    // Members are constructed in this order and destroyed in reverse: the rig takes the skin and
    // the clock, and the manager takes the clock, so those must come first. The directory outlives
    // them all.
    QTemporaryDir dir;
    ManualClock clock{ DateTime::fromParts(2024, 3, 4, 9) };
    std::unique_ptr<SkinSession> skin;
    uitest::WindowRig rig;
    PanelArea area;
    ReminderManager reminders{ clock };
    NoLinks links;
};

// The application must exist before the fixture, which creates widgets. Being the earlier static,
// it is also destroyed after the fixture.
Fixture& Shared()
{
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "reminderlist_benchmark";
        static char* argv[] = { name, nullptr };
        return std::make_unique<QApplication>(argc, argv);
    }();
    static Fixture fixture;
    return fixture;
}

void BM_ReminderListPageRefill(benchmark::State& state)
{
    Fixture& f = Shared();
    // The style is set before the panel is constructed; 0 is single-line and 1 is multi-line.
    f.rig.state.SetListStyle(static_cast<int>(state.range(0)));
    ReminderListPanel panel(f.rig.services, f.reminders, f.links, &f.area);
    int first = 1;
    for (auto _ : state) {
        panel.DrawPage(first);
        // Moves down one record per pass and returns to 1 after 9950, which leaves 50 records
        // below the last start for a full page.
        first = first % (ReminderCount - 50) + 1;
    }
    state.SetLabel(state.range(0) == 0 ? "single-line" : "multi-line");
}
BENCHMARK(BM_ReminderListPageRefill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReminderListLoadAll(benchmark::State& state)
{
    Fixture& f = Shared();
    ReminderListPanel panel(f.rig.services, f.reminders, f.links, &f.area);
    for (auto _ : state)
        panel.Load({}, {});
}
BENCHMARK(BM_ReminderListLoadAll)->Unit(benchmark::kMillisecond);

void BM_TodayWindowRefresh(benchmark::State& state)
{
    Fixture& f = Shared();
    TodayWindow today(f.rig.services, f.reminders);
    for (auto _ : state)
        today.Refresh();
    // Taken once after the loop: the clock stands still at 2024-03-04 09:00, so each refresh
    // reloads the same day.
    state.counters["rows"] = static_cast<double>(today.DayReminders().size());
}
BENCHMARK(BM_TodayWindowRefresh)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main; the QApplication is not made there but on the first call of Shared.
BENCHMARK_MAIN();
