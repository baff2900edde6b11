/*
 * Measures the raster drawing modes over a 2000 x 2000 picture, across a whole rectangle and
 * through a checkerboard alpha mask, and the cost of writing and reading that picture as a 24-bit
 * bitmap.
 */
#include "platform/BmpCodec.h"
#include "platform/RasterOps.h"

#include <benchmark/benchmark.h>

namespace {

QImage bigPicture()
{
    QImage img(2000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        // An RGB32 scan line holds one QRgb per pixel, so the row is written through a pointer
        // rather than pixel by pixel.
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
    }
    return img;
}

// Target: at least 200 million pixels a second for every mode.
void DrawModeRectangle(benchmark::State &state)
{
    QImage img = bigPicture();
    const auto mode = orv::DrawMode(state.range(0));
    for (auto _ : state) {
        // The picture is never reset, so each pass draws over the previous pass's result.
        orv::applyRop2(mode, img, img.rect(), 0xFF336699);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(state.iterations() * qint64(img.width()) * img.height());
    state.SetLabel("items/s = pixels/s");
}
// Each value 1 to 16 becomes its own run, cast to a DrawMode.
BENCHMARK(DrawModeRectangle)->DenseRange(1, 16)->Unit(benchmark::kMillisecond);

void DrawModeMask(benchmark::State &state)
{
    QImage img = bigPicture();
    // Alternate pixels are fully set by the parity of x + y: (0, 0) gets 0, (1, 0) gets 0xFF.
    QImage mask(img.size(), QImage::Format_Alpha8);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.scanLine(y)[x] = ((x + y) & 1) ? 0xFF : 0;
    for (auto _ : state) {
        orv::applyRop2(orv::DrawMode::XorPen, img, mask, QPoint(0, 0), 0xFF336699);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(state.iterations() * qint64(img.width()) * img.height());
}
BENCHMARK(DrawModeMask)->Unit(benchmark::kMillisecond);

// Targets: 30 ms or less for each of reading and writing 2000 x 2000 x 24 bits.
void BmpWrite(benchmark::State &state)
{
    const QImage img = bigPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::encodeBmp24(img));
}
BENCHMARK(BmpWrite)->Unit(benchmark::kMillisecond);

void BmpRead(benchmark::State &state)
{
    // The file is encoded once outside the loop so only the decode is timed.
    const QByteArray file = orv::encodeBmp24(bigPicture());
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::decodeBmp(file));
}
BENCHMARK(BmpRead)->Unit(benchmark::kMillisecond);

} // namespace
