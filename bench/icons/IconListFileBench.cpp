#include "BenchRow.h"
#include "common/FileHelpers.h"
#include "icons/IconListFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kMillionEntries = 1000000;

// A list file of a million icon paths, made once.
struct MillionLineList {
    MillionLineList()
    {
        QByteArray bytes;
        for (int i = 0; i < kMillionEntries; ++i)
            bytes += "\"/home/user/Pictures/icon sets/set " + QByteArray::number(i / 1000) + "/icon" +
                     QByteArray::number(i) + ".ico\"\r\n";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("million.ovilst"));
};

MillionLineList &millionLineList()
{
    static MillionLineList list;
    return list;
}

// The outside reference: the whole file read and its lines counted, as wc -l does.
qsizetype bareLineCount(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().count('\n');
}

double secondsOf(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e9;
}

long maxResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Opening and counting a list of a million entries, beside a bare read of the
// same file; prints the ratio and the peak memory of the process.
void BM_IconListOfAMillionEntries(benchmark::State &state)
{
    const QString path = millionLineList().path;
    double ours = 0;
    double count = 0;
    double reference = 0;
    for (auto _ : state) {
        reference += secondsOf([&] { benchmark::DoNotOptimize(bareLineCount(path)); });
        ours += secondsOf([&] { benchmark::DoNotOptimize(orv::OpenIconList(path)); });
        count += secondsOf([&] { benchmark::DoNotOptimize(orv::CountFileLines(path)); });
    }
    const double runs = double(state.iterations());
    const auto row = [&](const char *tool, double seconds, double goal) {
        orv::bench::printRatioRow(QLatin1String(tool), seconds / runs, reference / runs,
                                  QStringLiteral("a bare read of the lines"), goal);
    };
    row("Open icon list, 1000000 entries", ours, 10);
    row("Count icon list lines, 1000000 entries", count, 3);
    std::printf("peak memory of the process: %ld MB\n", maxResidentMegabytes());
}
BENCHMARK(BM_IconListOfAMillionEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
