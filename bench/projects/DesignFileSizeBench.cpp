#include "projects/DesignFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Reading a design file of range(0) KiB: a real one (4), one at the size
// limit (256) and one far past it (23 MiB, which took seconds to take apart
// when it was read). The padding is a foreign section of short keys.
void ReadDesignFileOfSize(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Padded.QLN"));
    QByteArray bytes("[QLN_FILE]\r\ncrums1=Title\r\ncrums18=top.ovp\r\n[Other]\r\n");
    const qint64 size = state.range(0) * 1024;
    for (int key = 0; bytes.size() < size; ++key)
        bytes += "key" + QByteArray::number(key) + "=some value of a foreign section\r\n";
    bytes.truncate(size);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        state.SkipWithError("cannot write the design file");
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(orv::readDesignFile(path, orv::DesignKind::Project));
}
BENCHMARK(ReadDesignFileOfSize)->Arg(4)->Arg(256)->Arg(23 * 1024)->Unit(benchmark::kMillisecond);

} // namespace
