#include "designer/ColorReplace.h"
#include "designer/FloodFill.h"
#include "designer/PixelArray.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 2000;

// Stripes of two colours, so the replace touches half the pixels and
// compares all of them.
QImage stripes()
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), kSide, y % 2 ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
    return image;
}

void reportPixels(benchmark::State &state)
{
    state.counters["pixels/s"] =
        benchmark::Counter(double(state.iterations()) * kSide * kSide, benchmark::Counter::kIsRate);
}

void BM_ReplaceColor(benchmark::State &state)
{
    const QImage image = stripes();
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = image.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(orv::ReplaceColor(work, orv::BgrColor(0x0000FF), orv::BgrColor(0x00FF00)));
    }
    reportPixels(state);
}
BENCHMARK(BM_ReplaceColor)->Unit(benchmark::kMillisecond);

// Arg 0: one open area; arg 1: a serpentine corridor with a wall every other
// row, the worst case for the span bookkeeping.
void BM_FloodFill(benchmark::State &state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (state.range(0) == 1) {
        for (int y = 1; y < kSide; y += 2) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::fill_n(line, kSide, qRgb(0, 0, 0));
            line[(y / 2) % 2 == 0 ? kSide - 1 : 0] = qRgb(255, 255, 255);
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = image.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(orv::FloodFillSurface(work, {0, 0}, orv::BgrColor(0x0000FF)));
    }
    reportPixels(state);
}
BENCHMARK(BM_FloodFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The load and the full read of every position that print smoothing and
// every filter start with.
void BM_LoadPixelArray(benchmark::State &state)
{
    const QImage image = stripes();
    for (auto _ : state) {
        const orv::PixelArray array = orv::LoadPixelArray(image);
        qint64 sum = 0;
        for (int y = 0; y <= array.PixelArrayHeight(); ++y)
            for (int x = 0; x <= array.PixelArrayWidth(); ++x)
                sum += array.at(x, y, orv::PixelArray::Red) + array.at(x, y, orv::PixelArray::Green) +
                       array.at(x, y, orv::PixelArray::Blue);
        benchmark::DoNotOptimize(sum);
    }
    reportPixels(state);
}
BENCHMARK(BM_LoadPixelArray)->Unit(benchmark::kMillisecond);

} // namespace
