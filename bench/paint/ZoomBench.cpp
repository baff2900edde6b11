#include "designer/FloodFill.h"
#include "designer/PictureOps.h"
#include "paint/ZoomPowers.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// The top picture at its own size, with rings so a fill has edges to stop at.
QImage zoomBenchPicture()
{
    QImage image(270, 270, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x / 30 + y / 30) % 5 == 0)
                image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

// Zooming the top picture in at 16x and back down, as a magnifier click and
// "Zoom  Normal" do.
void BM_ZoomTopInAndOutAtSixteenTimes(benchmark::State &state)
{
    const QImage picture = zoomBenchPicture();
    const int k = orv::zoomPower(4).k;
    for (auto _ : state) {
        const QImage zoomed = orv::stretchNearest(picture, picture.size() * k);
        benchmark::DoNotOptimize(orv::stretchNearest(zoomed, picture.size()));
    }
}
BENCHMARK(BM_ZoomTopInAndOutAtSixteenTimes)->Unit(benchmark::kMillisecond);

// A bucket fill on the magnified top picture (2160 x 2160 pixels).
void BM_FloodFillAtSixteenTimes(benchmark::State &state)
{
    const QImage zoomed = orv::stretchNearest(zoomBenchPicture(), QSize(2160, 2160));
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = zoomed.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(orv::FloodFillSurface(work, QPoint(1000, 1000), orv::BgrColor(0x0000FF)));
    }
}
BENCHMARK(BM_FloodFillAtSixteenTimes)->Unit(benchmark::kMillisecond);

} // namespace
