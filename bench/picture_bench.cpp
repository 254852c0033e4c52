// The picture of each plan's sheet as the build's CopyPicture makes it (the whole sheet laid out,
// to be painted on demand), its layout alone, a window's worth of it painted in tiles, and the
// growth of a block laid out and painted whole with its rows.
#include "bench/offscreen.h"
#include "bench/persize.h"
#include "bench/picturesheet.h"
#include "spreadsheet/layout/picturelayout.h"
#include "spreadsheet/layout/workbookregion.h"
#include "spreadsheet/paint/enginepicturerenderer.h"
#include "spreadsheet/paint/qtpicture.h"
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

// A window's worth (1280 x 800 pixels at a pixel ratio of 2) painted afresh from the layout in
// tiles of 256 pixels, as a preview repaints after a jump; the layout is made once, outside.
void paintWindowInTiles(benchmark::State& state, const bench::PlanSize& size)
{
    const engine::Workbook book = bench::planWorkbook(size);
    const engine::Sheet& sheet = book.sheet(book.activeSheetIndex());
    const std::shared_ptr<const picture::LayoutPicture> tiles
        = picture::pictureOfRegion(picture::sheetRegion(book, sheet, sheet.usedRange()));
    constexpr double kScale = 2.0;
    constexpr int kTile = 256;
    const QRect window(0, 0, 2560, 1600);
    for (auto _ : state) {
        for (int top = window.top(); top <= window.bottom(); top += kTile) {
            for (int left = window.left(); left <= window.right(); left += kTile) {
                benchmark::DoNotOptimize(picture::paintedImage(*tiles, QRect(left, top, kTile, kTile), kScale));
            }
        }
    }
}

// Growth with the number of rows (355 pixels a section), laid out and painted whole.
void BM_PictureOfLongSheet(benchmark::State& state)
{
    const auto region = bench::cashFlowLikeRegion(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::shared_ptr<const picture::LayoutPicture> drawn = picture::pictureOfRegion(region);
        benchmark::DoNotOptimize(picture::paintedImage(*drawn, QRect(0, 0, drawn->width(), drawn->height())));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PictureOfLongSheet)->RangeMultiplier(2)->Range(8, 64)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    penmoor::bench::preferOffscreenPlatform();
    QGuiApplication application(argc, argv);
    bench::registerPerSize("BM_Picture", paintPicture);
    bench::registerPerSize("BM_PictureLayout", layOutPicture);
    bench::registerPerSize("BM_PictureWindowInTiles", paintWindowInTiles);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
