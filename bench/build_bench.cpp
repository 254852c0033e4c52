// A whole headless build as penmoor-build runs it, without the picture: item list, sheet
// builder, built-in application, save, and the move into place.
#include "app/buildtool/headlessbuild.h"
#include "base/privatefolder.h"
#include "bench/persize.h"
#include "spreadsheet/builtin/builtinapplication.h"

namespace penmoor::bench {
namespace {

void runBuilds(benchmark::State& state, BuildRequest request)
{
    const PrivateFolder folder(std::filesystem::temp_directory_path(), seededUnitRandom());
    request.output = folder.path() / "plan.xls";
    engine::BuiltinApplicationFactory spreadsheets;
    for (auto _ : state) {
        runHeadlessBuild(request, spreadsheets, {});
    }
}

void buildPlan(benchmark::State& state, const PlanSize& size)
{
    runBuilds(state, planRequest(size));
}

[[maybe_unused]] const bool registered = registerPerSize("BM_HeadlessBuild", buildPlan);

void BM_HeadlessBuildHundredWeeks(benchmark::State& state)
{
    BuildRequest request;
    request.mode = PeriodMode::ByWeek;
    request.weeks = 100;
    runBuilds(state, request);
}
BENCHMARK(BM_HeadlessBuildHundredWeeks)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace penmoor::bench
