// How fast the conversions and the month-grid labels are.

#include "calendar/LunarCalendar.h"
#include "calendar/LunarYearTable.h"

#include <benchmark/benchmark.h>

using namespace tavrin;

namespace {

// Every day from 1901-02-19 to 2048-12-31 through SolarToLunar.
void BM_SolarToLunarWholeRange(benchmark::State& state)
{
    for (auto _ : state) {
        for (int64_t day = LunarYearTable::FirstDay; day <= LunarYearTable::LastDay; ++day) {
            benchmark::DoNotOptimize(LunarCalendar::SolarToLunar(DateTime::fromSeconds(day * DateTime::SecondsPerDay)));
        }
    }
    state.SetItemsProcessed(state.iterations() * (LunarYearTable::LastDay - LunarYearTable::FirstDay + 1));
}
BENCHMARK(BM_SolarToLunarWholeRange)->Unit(benchmark::kMillisecond);

// The same days back through LunarToSolar.
void BM_LunarToSolarWholeRange(benchmark::State& state)
{
    std::vector<LunarDate> dates;
    for (int64_t day = LunarYearTable::FirstDay; day <= LunarYearTable::LastDay; ++day) {
        dates.push_back(*LunarCalendar::SolarToLunar(DateTime::fromSeconds(day * DateTime::SecondsPerDay)));
    }
    for (auto _ : state) {
        for (const LunarDate& date : dates) {
            benchmark::DoNotOptimize(LunarCalendar::LunarToSolar(date));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
}
BENCHMARK(BM_LunarToSolarWholeRange)->Unit(benchmark::kMillisecond);

// The 42 cell labels of one month grid (six weeks from the Sunday on or before the 1st),
// as a month calendar computes them on every repaint. Arguments: year, month.
void BM_MonthGridCellLabels(benchmark::State& state)
{
    const DateTime first = DateTime::fromParts(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1);
    const DateTime gridStart = first.addDays(1 - first.weekday());
    for (auto _ : state) {
        for (int cell = 0; cell < 42; ++cell) {
            const DateTime day = gridStart.addDays(cell);
            benchmark::DoNotOptimize(LunarCalendar::DayCellLabel(day.year(), day.month(), day.day()));
        }
    }
    state.SetItemsProcessed(state.iterations() * 42);
}
BENCHMARK(BM_MonthGridCellLabels)->Args({2024, 2})->Args({2024, 6})->Args({2048, 12})->Unit(benchmark::kMicrosecond);

// The title text of a month calendar for every day of a year.
void BM_FormatLunarYear(benchmark::State& state)
{
    const DateTime first = DateTime::fromParts(2024, 1, 1);
    for (auto _ : state) {
        for (int day = 0; day < 366; ++day) {
            benchmark::DoNotOptimize(LunarCalendar::FormatLunar(first.addDays(day), u"%Y%S年%M%D"));
        }
    }
    state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(BM_FormatLunarYear)->Unit(benchmark::kMicrosecond);

} // namespace
