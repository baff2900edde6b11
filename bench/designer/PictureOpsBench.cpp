/*
 * Times the picture steps that fill a 270 by 270 top panel: decoding a photo-sized JPEG and
 * stretching it, the stretch alone, a quarter turn and tiling.
 */
#include "designer/PictureOps.h"
#include "platform/Images.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize kTopPanel(270, 270);

// A photo-sized JPEG with some structure, so the decoder has real work.
QByteArray photoJpeg()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 200; ++i)
        painter.fillRect((i * 97) % 3900, (i * 61) % 2900, 100, 100, QColor::fromHsv((i * 37) % 360, 200, 220));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

void BM_LoadJpegIntoTopPanel(benchmark::State &state)
{
    const QByteArray jpeg = photoJpeg();
    for (auto _ : state) {
        const orv::PictureResult loaded = orv::loadPicture(jpeg);
        // Each iteration decodes and stretches, while BM_StretchPhotoIntoTopPanel decodes once
        // outside its loop, so the difference between the two is the decode.
        benchmark::DoNotOptimize(orv::stretchNearest(loaded.image, kTopPanel));
    }
}
BENCHMARK(BM_LoadJpegIntoTopPanel)->Unit(benchmark::kMillisecond);

void BM_StretchPhotoIntoTopPanel(benchmark::State &state)
{
    const QImage photo = orv::loadPicture(photoJpeg()).image;
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::stretchNearest(photo, kTopPanel));
}
BENCHMARK(BM_StretchPhotoIntoTopPanel)->Unit(benchmark::kMicrosecond);

void BM_QuarterTurnTopPanel(benchmark::State &state)
{
    QImage panel(kTopPanel, QImage::Format_RGB32);
    panel.fill(Qt::green);
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::quarterTurnClockwise(panel));
}
BENCHMARK(BM_QuarterTurnTopPanel)->Unit(benchmark::kMicrosecond);

void BM_TileWholeTopPanel(benchmark::State &state)
{
    // 23 by 17 divides neither side of 270, so the tiles at the right and bottom edges are cut.
    QImage tile(23, 17, QImage::Format_RGB32);
    tile.fill(Qt::red);
    QImage panel(kTopPanel, QImage::Format_RGB32);
    for (auto _ : state) {
        orv::tileInto(panel, panel.rect(), tile);
        benchmark::DoNotOptimize(panel);
    }
}
BENCHMARK(BM_TileWholeTopPanel)->Unit(benchmark::kMicrosecond);

} // namespace
