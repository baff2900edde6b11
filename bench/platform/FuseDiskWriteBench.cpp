#include "BenchMedian.h"
#include "BenchRow.h"
#include "platform/AtomicFile.h"
#include "support/PrivateBindDisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kFewFiles = 20;
constexpr int kManyFiles = 20000;
constexpr int kWrites = 100;
constexpr double kGrowthGoal = 1.5;

// A folder of count small files beside the file written, made behind the
// FUSE disk's back: quicker, and the disk shows them all the same.
bool fillFolder(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/Design%2.QLN").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write("design") != 6)
            return false;
    }
    return true;
}

// The middle times of writes of bytes over each of two files, each written
// as write does it, in turns: a machine busy for a while slows both alike.
template <typename Write>
std::pair<double, double> medianWriteSeconds(const QString &first, const QString &second, const QByteArray &bytes,
                                             Write write)
{
    // The first write in a folder reads it once for leftovers.
    if (!write(first, bytes) || !write(second, bytes))
        return {-1, -1};
    std::vector<double> times[2];
    for (int i = 0; i < kWrites; ++i) {
        for (const int at : {0, 1}) {
            QElapsedTimer clock;
            clock.start();
            if (!write(at == 0 ? first : second, bytes))
                return {-1, -1};
            times[at].push_back(double(clock.nsecsElapsed()) / 1e9);
        }
    }
    return {orv::bench::median(times[0]), orv::bench::median(times[1])};
}

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    return orv::writeFileAtomically(path, bytes);
}

// The same bytes written into the file as any program writes them, and on
// the disk before the close, as the writer has them.
bool writePlainly(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush() &&
           ::fsync(file.handle()) == 0;
}

// A settings file written over its older self on a FUSE disk (bindfs), in a
// folder of 20 files and in one of 20,000: the write does not grow with the
// files beside it. A plain write of the same bytes into the same file in
// each folder shows what the disk itself costs there.
void AtomicWriteOnAFuseDiskBesideManyFiles(benchmark::State &state)
{
    const orv::test::PrivateBindDisk disk;
    if (!disk.failure().isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("no bindfs disk: ") + disk.failure()));
        return;
    }
    if (!fillFolder(disk.backing() + QStringLiteral("/few"), kFewFiles) ||
        !fillFolder(disk.backing() + QStringLiteral("/many"), kManyFiles)) {
        state.SkipWithError("the folders could not be filled");
        return;
    }
    const QByteArray bytes(8 * 1024, 's');
    const QString few = disk.folder() + QStringLiteral("/few/Settings.ini");
    const QString many = disk.folder() + QStringLiteral("/many/Settings.ini");
    std::pair<double, double> ours;
    for (auto _ : state)
        ours = medianWriteSeconds(few, many, bytes, writeAtomically);
    const std::pair<double, double> plain = medianWriteSeconds(few, many, bytes, writePlainly);
    if (ours.first < 0 || plain.first < 0) {
        state.SkipWithError("a write failed");
        return;
    }
    state.counters["ours, 20 files (ms)"] = ours.first * 1000;
    state.counters["ours, 20,000 files (ms)"] = ours.second * 1000;
    state.counters["plain write, 20 files (ms)"] = plain.first * 1000;
    state.counters["plain write, 20,000 files (ms)"] = plain.second * 1000;
    orv::bench::printRatioRow(QStringLiteral("Write on a FUSE disk (bindfs) beside 20,000 files against 20"),
                              ours.second, ours.first, QStringLiteral("beside 20 files"), kGrowthGoal);
}
BENCHMARK(AtomicWriteOnAFuseDiskBesideManyFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
