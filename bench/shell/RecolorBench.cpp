/*
 * Times orv::recolorImage over a 2000 x 2000 picture whose even rows are dark and whose odd rows
 * are light grey, once with mode 0 and once with mode -1.
 */
#include "common/SystemColors.h"

#include <benchmark/benchmark.h>

namespace {

// A whole-picture pass over a 2000 x 2000 picture, half of it light grey.
void BM_RecolorPicture(benchmark::State &state)
{
    QImage image(2000, 2000, QImage::Format_RGB32);
    image.fill(qRgb(0xC0, 0xC0, 0xC0));
    // Only even rows are overwritten, so 1000 rows stay grey and 1000 turn dark.
    for (int y = 0; y < image.height(); y += 2)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width(), qRgb(10, 20, 30));
    const int mode = int(state.range(0));
    const orv::BgrColor face = orv::BgrColor::fromRgb(0xD4, 0xD0, 0xC8);
    const orv::BgrColor shadow = orv::BgrColor::fromRgb(0x80, 0x80, 0x80);
    for (auto _ : state) {
        // Each pass works on a fresh copy, so no pass sees an earlier pass's result.
        QImage work = image;
        // The last row and column index are passed, 1999 and 1999 here.
        orv::recolorImage(work, work.height() - 1, work.width() - 1, mode, face, shadow);
        benchmark::DoNotOptimize(work.constBits());
    }
    // 4,000,000 pixels a pass, times the iterations.
    state.SetItemsProcessed(state.iterations() * qint64(image.width()) * image.height());
    state.SetLabel("items = pixels");
}
BENCHMARK(BM_RecolorPicture)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);

} // namespace
