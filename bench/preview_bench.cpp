#include "bench/offscreen.h"
#include "bench/picturesheet.h"
#include "spreadsheet/paint/sheetpainter.h"
#include "ui/preview/picturetiles.h"

#include <string>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The preview's viewport of the default sheet's picture drawn afresh at a zoom factor in
// hundredths, in the preview's tiles: what one click of "Zoom In" or "Zoom Out" costs.
void BM_ZoomDefaultSheetPicture(benchmark::State& state)
{
    const auto picture = penmoor::picture::pictureOfRegion(penmoor::bench::cashFlowLikeRegion(3));
    const double factor = static_cast<double>(state.range(0)) / 100.0;
    constexpr int kViewportWidth = 622;
    constexpr int kViewportHeight = 495;
    constexpr int side = penmoor::PictureTiles::kSide;
    penmoor::PictureTiles tiles;
    for (auto _ : state) {
        tiles.reset(picture, factor);
        for (int row = 0; row * side < kViewportHeight; ++row) {
            for (int column = 0; column * side < kViewportWidth; ++column) {
                benchmark::DoNotOptimize(tiles.tile(column, row));
            }
        }
    }
    state.SetLabel(std::to_string(kViewportWidth) + " x " + std::to_string(kViewportHeight));
}
BENCHMARK(BM_ZoomDefaultSheetPicture)->Arg(25)->Arg(125)->Arg(275)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    penmoor::bench::preferOffscreenPlatform();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
