// The reminder engine at 1,000, 10,000 and 100,000 reminders: one tick of the due
// computation, one day list, and a full load of the reminder table.
#include "ReminderMix.h"

#include "AllocationCounter.h"

#include "reminders/engine/DayList.h"
#include "reminders/engine/DueComputation.h"
#include "reminders/engine/ReminderManager.h"
#include "reminders/engine/ReminderRowWriter.h"
#include "reminders/engine/ReminderTable.h"
#include "reminders/engine/ReminderTableColumns.h"

#include "base/Clock.h"
#include "store/BuiltInDatabase.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>
#include <memory>

namespace tavrin {
namespace {

// Measures the engine on generated reminders, in memory for the tick and the day list and through
// a real data file for the load. The tick benchmark hands the due computation a writer that
// reports one row written and stores nothing, so no database time enters its figure. The load
// benchmark fills one file per size and keeps it for later calls. The first two benchmarks move
// their time forward on every pass, so their counters are averages over many seconds or days.
class NoWrites final : public ReminderRowWriter
{
public:
    int WriteSnooze(int32_t, int32_t, DateTime) override { return 1; }
    int WriteRepeatCounter(int32_t, int32_t) override { return 1; }
};

void BM_DueRemindersTick(benchmark::State& state)
{
    ReminderList cache = bench::ReminderMix(static_cast<int>(state.range(0)));
    NoWrites writer;
    ReminderList due;
    due.reserve(64);
    DateTime now = DateTime::fromParts(2024, 3, 10, 9, 0, 0);
    int64_t dueCount = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        // The counter is read right before and after the run, so allocations made by the loop's
        // own bookkeeping stay out of the figure.
        const int64_t before = test::AllocationCount();
        DueComputation(now, writer).run(cache, due);
        allocations += test::AllocationCount() - before;
        dueCount += due.size();
        // Each pass is the next second, as in the running program: 09:00:00, 09:00:01 and so on,
        // over the same cache.
        now = now.addSeconds(1);
    }
    state.counters["due_per_tick"] = benchmark::Counter(static_cast<double>(dueCount), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DueRemindersTick)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DayList(benchmark::State& state)
{
    const ReminderList cache = bench::ReminderMix(static_cast<int>(state.range(0)));
    ReminderList out;
    DateTime day = DateTime::fromParts(2024, 3, 10);
    int64_t listed = 0;
    for (auto _ : state) {
        DayList(cache, day, out);
        listed += out.size();
        // The mix starts its reminders between 2024-03-01 and 2024-04-09, so the average per day
        // depends on how many days the run walks through.
        day = day.addDays(1);
    }
    state.counters["listed_per_day"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DayList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One reminder file per size, filled once.
class ReminderFile
{
public:
    explicit ReminderFile(int rows) : m_manager(m_clock)
    {
        const QString key = QStringLiteral(u"※→←↑qbnrwy3↓§№");
        const QString path = m_dir.filePath(QStringLiteral("tx6.dat"));
        // The steps depend on each other and stop at the first failure; m_ok then stays false, and
        // neither the inserts nor the commit are sent. One transaction around the inserts commits
        // all the rows together.
        m_ok = CreateDataFile(path, key, ReminderTable::Layout) == 1 && m_manager.OpenStore(path, key) == 1
            && m_manager.ExecuteSql(QStringLiteral("begin")) == 1;
        const ReminderList mix = bench::ReminderMix(rows);
        for (const ReminderRecord& r : mix) {
            m_ok = m_ok && m_manager.ExecuteSql(ReminderTable::InsertStatement(), ReminderTable::InsertParams(r, m_clock.now())) == 1;
        }
        m_ok = m_ok && m_manager.ExecuteSql(QStringLiteral("commit")) == 1;
    }

    bool ok() const { return m_ok; }
    ReminderManager& manager() { return m_manager; }

private:
    // The order matters: the manager is constructed with the clock, so the clock comes before it,
    // and the directory comes first so that it is removed only after the manager is destroyed.
    QTemporaryDir m_dir;
    ManualClock m_clock{DateTime::fromParts(2024, 3, 10, 9, 0, 0)};
    ReminderManager m_manager;
    bool m_ok = false;
};

void BM_LoadReminders(benchmark::State& state)
{
    // The library may call this function several times while it settles on an iteration count. The
    // static map keeps each size's file between calls, so the 100,000 inserts run once; a file
    // that failed to fill is kept too and skips every later call.
    static std::map<int64_t, std::unique_ptr<ReminderFile>> files;
    auto& file = files[state.range(0)];
    if (!file) {
        file = std::make_unique<ReminderFile>(static_cast<int>(state.range(0)));
    }
    if (!file->ok()) {
        state.SkipWithError("could not fill the reminder file");
        return;
    }
    for (auto _ : state) {
        if (!file->manager().LoadReminders()) {
            state.SkipWithError("load failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadReminders)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavrin
