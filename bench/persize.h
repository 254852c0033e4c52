#pragma once

#include "bench/plan.h"

#include <string>

#include <benchmark/benchmark.h>

namespace penmoor::bench {

// Registers name/S, name/M and name/L, each running stage(state, size), timed in
// milliseconds. Returns true, so that a namespace-scope constant can do it at start-up.
template <class Stage> bool registerPerSize(const std::string& name, Stage stage)
{
    for (const PlanSize& size : kPlanSizes) {
        benchmark::RegisterBenchmark((name + "/" + std::string(size.name)).c_str(),
            [stage, size](benchmark::State& state) { stage(state, size); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

// The sheet's cells from A1 to the end of its used range, the measure of its size.
inline void countCells(benchmark::State& state, const engine::Workbook& book)
{
    const engine::Region used = book.sheet(book.activeSheetIndex()).usedRange();
    state.counters["cells"] = static_cast<double>(used.lastRow) * used.lastColumn;
}

} // namespace penmoor::bench
