// The picture of each plan's sheet, as the build's CopyPicture paints it (bounded in size, so
// the large plans cost little more than their visible top), its layout alone, and the growth
// of a painted block with its rows below that bound.
#include "bench/persize.h"
#include "bench/picturesheet.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/workbookregion.h"
#include "spreadsheet/paint/enginepicturerenderer.h"
#include "spreadsheet/paint/qttextmetrics.h"
#include "spreadsheet/paint/sheetpainter.h"

#include <QGuiApplication>

namespace {

using namespace penmoor;

void paintPicture(benchmark::State& state, const bench::PlanSize& size)
{
    const engine::Workbook book = bench::planWorkbook(size);
    const engine::Sheet& sheet = book.sheet(book.activeSheetIndex());
    picture::EnginePictureRenderer renderer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderer.renderPicture(book, sheet, sheet.usedRange()));
    }
}

void layOutPicture(benchmark::State& state, const bench::PlanSize& size)
{
    const engine::Workbook book = bench::planWorkbook(size);
    const engine::Sheet& sheet = book.sheet(book.activeSheetIndex());
    const picture::QtTextMetrics metrics;
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture::layOutPicture(picture::sheetRegion(book, sheet, sheet.usedRange()), metrics));
    }
}

// Growth with the number of rows (355 pixels a section); 64 sections stay below the bound.
void BM_PictureOfLongSheet(benchmark::State& state)
{
    const auto region = bench::cashFlowLikeRegion(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(picture::paintSheetRegion(region));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PictureOfLongSheet)->RangeMultiplier(2)->Range(8, 64)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    bench::registerPerSize("BM_Picture", paintPicture);
    bench::registerPerSize("BM_PictureLayout", layOutPicture);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
