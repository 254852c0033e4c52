// Writing each plan's workbook as an .xls file in memory, and reading it back.
#include "bench/persize.h"
#include "spreadsheet/xls/xlsreader.h"
#include "spreadsheet/xls/xlswriter.h"

namespace penmoor::bench {
namespace {

// The workbook is built once, outside the loop, and each iteration writes it afresh. The size of
// the last file gives both the bytes throughput and the file_bytes counter.
void writeXls(benchmark::State& state, const PlanSize& size)
{
    const engine::Workbook book = planWorkbook(size);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto file = xls::writeXls(book);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    countCells(state, book);
}

// Every iteration reads the same in-memory file, so throughput is file size times iterations.
// Cells are counted from the built workbook, not from the one read back.
void readXls(benchmark::State& state, const PlanSize& size)
{
    const engine::Workbook book = planWorkbook(size);
    const auto file = xls::writeXls(book);
    for (auto _ : state) {
        const engine::Workbook read = xls::readXls(file);
        benchmark::DoNotOptimize(&read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(file.size() * state.iterations()));
    countCells(state, book);
}

[[maybe_unused]] const bool registered
    = registerPerSize("BM_WriteXls", writeXls) && registerPerSize("BM_ReadXls", readXls);

} // namespace
} // namespace penmoor::bench
