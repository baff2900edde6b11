/*
 * Times the backup's CopyFolderFiles over a folder of generated files, against one run of cp -a,
 * for many small files, many mid-sized files and one 1 GiB file.
 */
#include "backup/FolderCopy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillFolder(const QString &folder, int files, qint64 bytesEach)
{
    QDir().mkpath(folder);
    // Files are written in chunks of at most 1 MiB: a 512-byte file takes one write, the 1 GiB
    // file 1,024 writes. A file that cannot be opened ends the filling with fewer files.
    const QByteArray chunk(qint64(std::min<qint64>(bytesEach, 1 << 20)), 'x');
    for (int i = 0; i < files; ++i) {
        QFile file(QStringLiteral("%1/file%2.dat").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return;
        for (qint64 written = 0; written < bytesEach; written += chunk.size())
            file.write(chunk.constData(), std::min<qint64>(chunk.size(), bytesEach - written));
    }
}

// Seconds that "cp -a" takes for the same folder, for comparison.
double copyWithCp(const QString &source, const QString &target)
{
    QElapsedTimer clock;
    clock.start();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), source, target});
    return double(clock.nsecsElapsed()) / 1e9;
}

// The backup's folder copy of files files of bytesEach bytes each into an
// empty folder; "files/s" and "MB/s" against the same for "cp -a".
void CopyFolder(benchmark::State &state)
{
    const int files = int(state.range(0));
    const qint64 bytesEach = state.range(1);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    fillFolder(source, files, bytesEach);
    orv::FolderCopyObserver silent;
    double seconds = 0;
    int run = 0;
    for (auto _ : state) {
        // Each iteration gets a fresh numbered target, so the copy always goes into a missing
        // folder; its removal is kept out of both the clock and the benchmark's own time.
        const QString target = dir.filePath(QStringLiteral("copy%1/").arg(run++));
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(
            orv::CopyFolderFiles(source + QLatin1Char('/'), target, QStringLiteral("*.*"), silent));
        seconds += double(clock.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
    }
    const double megabytes = double(files) * double(bytesEach) / (1 << 20);
    // Rates are over all runs: 5,000 files copied 3 times in 1.5 s gives 10,000 files/s. Megabytes
    // are MiB, so 2,000 files of 98,000 bytes are about 186.9.
    state.counters["files/s"] = double(files) * double(run) / seconds;
    state.counters["MB/s"] = megabytes * double(run) / seconds;
    // cp -a is timed once, after the runs, into a folder that does not yet exist.
    const double cpSeconds = copyWithCp(source, dir.filePath(QStringLiteral("cp")));
    state.counters["cp -a files/s"] = double(files) / cpSeconds;
    state.counters["cp -a MB/s"] = megabytes / cpSeconds;
}
BENCHMARK(CopyFolder)->Args({5000, 512})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CopyFolder)->Args({2000, 98000})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CopyFolder)->Args({1, qint64(1) << 30})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
