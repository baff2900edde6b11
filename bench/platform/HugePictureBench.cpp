#include "platform/BmpCodec.h"
#include "platform/Images.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// A sparse bitmap file whose header declares 26742 x 26742 pixels at 24 bits
// (715 megapixels, 2.1 GB of file): it must be refused by its header, at the
// cost of the header. "peak MB" is what the refusals added to the process's
// peak memory. Target: well under a millisecond and no memory to speak of.
void RefuseHugeBitmap(benchmark::State &state)
{
    constexpr qint32 kSide = 26742;
    constexpr qint64 kStride = (qint64(kSide) * 3 + 3) / 4 * 4;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    QByteArray headers = orv::encodeBmp24(QImage(1, 1, QImage::Format_RGB32)).left(54);
    qToLittleEndian(kSide, headers.data() + 18);
    qToLittleEndian(kSide, headers.data() + 22);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(headers) != headers.size() || !file.resize(54 + kStride * kSide))
        state.SkipWithError("cannot make the sparse file");
    file.close();
    const qint64 peakBefore = peakResidentBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::loadPictureFile(path));
    state.counters["peak MB"] = double(peakResidentBytes() - peakBefore) / (1 << 20);
}
BENCHMARK(RefuseHugeBitmap)->Unit(benchmark::kMillisecond);

} // namespace
