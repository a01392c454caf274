// One month of the month calendar at 1,000, 10,000 and 100,000 reminders: every one of the
// 42 cells with its day label and its number of reminders.
#include "../engine/ReminderMix.h"

#include "calendar/LunarCalendar.h"
#include "calendar/month/ShownMonth.h"
#include "reminders/engine/DayList.h"

#include <benchmark/benchmark.h>

namespace tavrin {
namespace {

void BM_MonthCellsWithCounts(benchmark::State& state)
{
    const ReminderList cache = bench::ReminderMix(static_cast<int>(state.range(0)));
    int month = 0;
    int64_t counted = 0;
    for (auto _ : state) {
        const ShownMonth shown = ShownMonth::For(2024, 1 + month++ % 12, 2024);
        for (int cell = 1; cell <= 42; ++cell) {
            const int day = shown.DayInCell(cell);
            if (day == 0)
                continue;
            benchmark::DoNotOptimize(LunarCalendar::DayCellLabel(shown.year, shown.month, day));
            counted += DayCount(cache, DateTime::fromParts(shown.year, shown.month, day));
        }
    }
    state.counters["reminders_per_month"] =
        benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MonthCellsWithCounts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavrin
